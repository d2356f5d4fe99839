/*
 * Decides what the hero does in a region, move by move. play() looks at the room, chooses an
 * errand about twice a second or as soon as the old one lapses, and pursue() turns it into steps
 * of the KeyPlayer. Enemies that score come first, then the nearest chore, the way on by the
 * Atlas, the other enemies, and last roaming. The time spent on a chore is remembered so that a
 * hopeless one is given up, and long idleness wipes that memory together with the Atlas.
 * courtDeath() goes round the errands and heads for harm.
 */
#include "support/bot/explorer.h"

#include "enemies/enemy.h"
#include "level/objects/gate.h"
#include "level/objects/object.h"
#include "level/objects/warp.h"
#include "level/region_flow.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/weapon.h"
#include "support/played_game.h"
#include "tables/drop_table.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"

namespace test {
namespace {

using zald::Inventory;
using ObjectType = common::objectInfo::TYPE;
using BoxGrade = common::DropContentsGeneratorForTreasureBox::TreasureBoxGrade;

constexpr float kRethinkSeconds = 0.5f;
// Serves twice: as the patience for one chore, and as the idle time after which the region is gone
// over afresh.
constexpr float kGiveUpSeconds = 25;

bool isObject(const Node& node, ObjectType type) {
  const auto* object = dynamic_cast<const zald::Object*>(&node);
  return object && object->getInfo().type == type;
}

// Goes through the direct children of two layers in each zone of the region, not just the present
// room. A true answer adds 1.
int countInRegion(const std::function<bool(const Node&)>& counts) {
  int count = 0;
  for (const auto& [coords, zone] : PlayedGame::region().getZones()) {
    for (const Node* layer : {zone->getBottomLayer(), zone->getPlayLayer()}) {
      for (const Node* node : layer->getChildren()) count += counts(*node);
    }
  }
  return count;
}

// Counts the triggers whose flag, kept on the region's blackboard under the node's name, is set.
// The Atlas holds this number against an earlier one to see whether a sealed door is worth going
// back to.
int sealsBroken() {
  return countInRegion([](const Node& node) {
    return isObject(node, ObjectType::kRegionFlagTrigger) &&
           PlayedGame::region().blackboard[node.getName()].getBoolValue();
  });
}

float patienceFor(const Node& thing) {
  constexpr float kSecondsForACoin = 8;
  const auto* item = dynamic_cast<const zald::Item*>(&thing);
  return item && item->getItemInfo()->type == common::itemInfo::TYPE::CURRENCY ? kSecondsForACoin
                                                                               : kGiveUpSeconds;
}

// A smaller spd makes a better weapon. The hero's own attack is part of the sum because it can
// turn the choice: attack 2 at spd 0.5 loses to attack 5 at spd 1 by 4 to 5, but with 4 from the
// hero it wins by 12 to 9.
float damagePerSecond(const zald::Weapon& weapon) {
  return static_cast<float>(weapon.getStat().atk + PlayedGame::hero().atk) / weapon.getStat().spd;
}

bool isWanted(const zald::Item& item, bool takesRisks) {
  const bool inGems = item.getCurrency() == zald::Item::Currency::kGems;
  // The price is held against the purse it is paid from; having exactly enough will do.
  if (item.getCost() > (inGems ? Inventory::getGemAmount() : Inventory::getMoney())) return false;
  switch (item.getItemInfo()->type) {
    using enum common::itemInfo::TYPE;
    // An equal weapon is left where it is.
    case WEAPON: return damagePerSecond(*item.getWeapon()) > damagePerSecond(*Inventory::getWeapon());
    case SUB_WEAPON:
      return item.getCost() == 0 && Inventory::getSubWeapons().size() < Inventory::kSubWeaponSlots;
    case HP_RECOVERY: return Inventory::getHp() < Inventory::getMaxHp();
    case KEY: return item.getCost() == 0 || Inventory::getKeys() == 0;
    // The final gem is no chore, because wayOutRank() treats it as an end of the run.
    case CURRENCY: return item.getItemInfo()->idx != common::ItemIdx::kFinalGem;
    case INSTANT_HP_GAMBLE:
    case INSTANT_ATK_GAMBLE:
    case INSTANT_ATK_SPD_GAMBLE:
    case INSTANT_MOVE_SPD_GAMBLE: return takesRisks;
    default: return true;
  }
}

// For an item, where the hero's body has to reach for his wider hands to take it.
Area touchAreaOf(const zaldB2Node& thing) {
  if (auto area = areaOf(thing, Filters::kHeroPickup, Fixture::kSensor);
      area && thing.getTag() == gameNodeTag::ITEM) {
    const Rect& hands = PlayedGame::hero().getInfo().hitRect;
    // Paths are planned for the body, so the offset of the hands moves the area the other way:
    // with hands 3 higher than the body, he reaches the item from 3 lower.
    area->center -= hands.origin - PlayedGame::hero().getInfo().bodyRect.origin;
    area->half += hands.size.toVec2() - Vec2{kHeroRadius, kHeroRadius};
    return *area;
  }
  // Without a fixture that the hero's body would meet, the bare position stands in, so callers get
  // an area in any case.
  return areaOf(thing, Filters::kHeroBody).value_or(Area{thing.getPosition()});
}

}  // namespace

// Also handed to the Atlas as the test for rooms that can wait, so unseen rooms with a boss are
// put off while there is another lead. Once the boss has left the play layer the room no longer
// counts.
bool holdsBoss(ZoneCoords room) {
  return std::ranges::any_of(PlayedGame::region().getZones().at(room)->getPlayLayer()->getChildren(),
                             [](Node* node) {
                               const auto* enemy = dynamic_cast<const Enemy*>(node);
                               return enemy && enemy->getInfo().grade() >= common::monsterInfo::Grade::kBoss;
                             });
}

// Judges a thing by its present state and the inventory alone; nearestChore() adds distance and
// patience. play() asks again during a chore, and a different answer ends the errand.
Explorer::Deed Explorer::choreFor(const zaldB2Node& thing) const {
  if (thing.isDead() || !thing.isRunning() || !thing.isActiveB2Body()) return Deed::kNothing;
  const auto onlyIf = [](bool condition, Deed deed) { return condition ? deed : Deed::kNothing; };
  if (const auto* item = dynamic_cast<const zald::Item*>(&thing))
    return onlyIf(item->isVisible() && item->isPickupActive() && isWanted(*item, takesRisks_), Deed::kTouch);

  // He walks up to whoever might have something to say.
  if (thing.getTag() == gameNodeTag::ACTOR) return onlyIf(!dynamic_cast<const Enemy*>(&thing), Deed::kTouch);

  const auto* object = dynamic_cast<const zald::Object*>(&thing);
  if (!object) return Deed::kNothing;
  const auto isWorthOpening = [&] {
    const auto grade = object->getInfo().data["dropGrade"].asEnum<BoxGrade>();
    // A chest passes for shut as long as it has a sensor that the hero's bullets would meet.
    const bool isShut = areaOf(thing, Filters::kHeroWeaponBullet, Fixture::kSensor).has_value();
    // The last key is kept for a door.
    return isShut && (grade != BoxGrade::kLocked || Inventory::getKeys() > 1) &&
           (grade != BoxGrade::kBonus || takesRisks_);
  };
  switch (object->getInfo().type) {
    using enum ObjectType;
    case kDestructible:
    case kDestructibleBox:
    case kIndestructibleBox:
    case kCoinBox:
    case kTorchBox: return onlyIf(isWorthOpening(), Deed::kStrike);
    case kTouchBox: return onlyIf(isWorthOpening(), Deed::kTouch);
    case kKeyDoor:
      // Without the second condition the errand would lapse if the last key were gone while the
      // door still plays its animation.
      return onlyIf(Inventory::getKeys() > 0 || object->isRunAni(zald::ani::kMoveBack), Deed::kTouch);
    case kRegionFlagTrigger:
    // Triggers stay a chore for as long as they are active, so one that does not respond is ended
    // by patience alone.
    case kSendEventTrigger: return Deed::kTouch;
    default: return Deed::kNothing;
  }
}

// Going on beats ending the run, and an end further north is a later one.
int Explorer::wayOutRank(const zaldB2Node& thing) const {
  // Lifts going on above the ends, which rank by the room's y: a warp from region 2 to region 3
  // gives 1003, an end in a room at y 5 gives 5. Zero stands for no way out, as with a warp to the
  // same or an earlier region.
  constexpr int kOnward = 1000;
  const int endsRun = PlayedGame::zone().getCoords().y;
  if (const auto* item = dynamic_cast<const zald::Item*>(&thing))
    return item->getItemInfo()->idx == common::ItemIdx::kFinalGem ? endsRun : 0;

  const auto* warp = dynamic_cast<const Warp*>(&thing);
  if (!warp || !warp->isActiveB2Body()) return 0;
  if (warp->getMoveType() == RegionMoveType::kGameOver) return endsRun;
  return warp->getTargetRegion() > PlayedGame::region().getRegionIdx() ? kOnward + warp->getTargetRegion()
                                                                       : 0;
}

void Explorer::shunUnwanted(Lookout& lookout) const {
  for (const zaldB2Node* thing : lookout.things()) {
    const auto* item = dynamic_cast<const zald::Item*>(thing);
    // These are the things whose touch may cost or change something. The final gem gets in through
    // its rank: choreFor() gives it no deed, so it is not to be picked up in passing.
    const bool matters =
        item ? item->getCost() > 0 || item->getWeapon() || item->getSubWeapon() ||
                   item->getItemInfo()->type == common::itemInfo::TYPE::HP_RECOVERY || wayOutRank(*item)
             : isObject(*thing, ObjectType::kTouchBox) || isObject(*thing, ObjectType::kShopSpot);
    // Decided anew on each move: a recovery item is shunned at full hit points, but not once he is
    // hurt and it has become a chore.
    if (matters && choreFor(*thing) == Deed::kNothing) lookout.shun(*thing, touchAreaOf(*thing));
  }
}

void Explorer::play(float secondsPassed) {
  Lookout& lookout = player_.look(secondsPassed);
  // The old target belongs to the room he has left, so the errand goes with it.
  if (std::exchange(room_, &PlayedGame::zone()) != room_) errand_ = {};
  // While he is held, neither patience nor idle time runs.
  if (!isHeroFree()) return letGo();
  shunUnwanted(lookout);

  const bool isChore = errand_.deed == Deed::kStrike || errand_.deed == Deed::kTouch;
  // The time that has passed is charged to the errand chosen earlier, so this has to come before a
  // new choice.
  if (isChore) secondsSpentOn_[errand_.target] += secondsPassed;
  idleSeconds_ = errand_.deed == Deed::kRoam ? idleSeconds_ + secondsPassed : 0;
  untilRethink_ -= secondsPassed;
  // Between rethinks an errand stands even if a better one turns up; only a chore that is no
  // longer due is dropped at once.
  if (untilRethink_ <= 0 || errand_.deed == Deed::kNothing ||
      (isChore && choreFor(*errand_.target) != errand_.deed)) {
    errand_ = chooseErrand(lookout);
    untilRethink_ = kRethinkSeconds;
  }
  pursue(lookout);
}

Explorer::Errand Explorer::chooseErrand(const Lookout& lookout) {
  const auto canFight = [&](const Enemy* enemy) { return player_.distanceToStrike(*enemy) != kUnreachable; };
  const auto scores = [&](const Enemy* enemy) { return enemy->getInfo().score > 0 && canFight(enemy); };
  // A fight names no target, since pursue() picks the enemies afresh on each move.
  if (std::ranges::any_of(lookout.enemies(), scores)) return {Deed::kFight};

  // Those who give no score are fought only when they bar the way.
  if (Errand chore = nearestChore(lookout); chore.target) return chore;
  if (Errand way = wayOn(lookout); way.target) return way;
  if (std::ranges::any_of(lookout.enemies(), canFight)) return {Deed::kFight};

  // Walking about lures out what is out of reach, and sets off scenes.
  if (errand_.deed == Deed::kRoam &&
      Play::getPlayerBodyAreaCenter().distance(errand_.spot) > FloorPlan::kLastStep)
    return errand_;
  constexpr float kSecondsToWait = 3;
  // For the first three seconds of roaming the spot is his own position, so he waits. After that
  // he sets out for the furthest spot and keeps to it until he is within a last step of it.
  return {.deed = Deed::kRoam,
          .spot = idleSeconds_ < kSecondsToWait ? Play::getPlayerBodyAreaCenter() : player_.furthestSpot()};
}

Explorer::Errand Explorer::nearestChore(const Lookout& lookout) {
  constexpr float kLoyalty = 48;
  Errand nearest;
  float least = kUnreachable;
  for (zaldB2Node* thing : lookout.things()) {
    const Deed deed = choreFor(*thing);
    // Looking up a new thing enters it with 0 seconds.
    if (deed == Deed::kNothing || secondsSpentOn_[thing] > patienceFor(*thing)) continue;
    float distance = deed == Deed::kStrike ? player_.distanceToStrike(*thing)
                                           : player_.distanceToTouch(touchAreaOf(*thing));
    // The present target counts as 48 nearer, so that he does not waver between two chores. At a
    // distance of 100 it holds out against one at 60, but yields to one at 50.
    if (thing == errand_.target) distance -= kLoyalty;
    if (distance >= least) continue;
    least = distance;
    nearest = {deed, thing};
  }
  return nearest;
}

// Gathers what he can reach from where he stands, files it under the entrances it holds for, and
// asks the Atlas for a gate. A way out of the region is taken only when no gate is named. An empty
// errand tells chooseErrand() to look further.
Explorer::Errand Explorer::wayOn(const Lookout& lookout) {
  constexpr float kArrivalDistance = 44;
  const ZoneCoords room = PlayedGame::zone().getCoords();
  const auto canTouch = [&](const Area& area) { return player_.distanceToTouch(area) != kUnreachable; };

  // A fight's doors say nothing of where the room leads.
  const auto isBarred = [](const zaldB2Node* thing) {
    return thing->getTag() == gameNodeTag::DOOR_ZONE_CLEAR && thing->isActiveB2Body();
  };
  if (std::ranges::any_of(lookout.things(), isBarred)) return {};

  Atlas::Notes notes{.sealsBroken = sealsBroken()};
  std::map<int, zaldB2Node*> gates;
  zaldB2Node* wayOut = nullptr;
  for (zaldB2Node* thing : lookout.things()) {
    if (const auto* gate = dynamic_cast<const Gate*>(thing)) {
      // A gate out of reach is not noted, so entrances to parts of a room that are cut off from
      // each other can have different ways.
      if (!canTouch(touchAreaOf(*gate))) continue;
      notes.ways[gate->getIdx()] = {gate->getTargetZone(room), gate->getTargetGate()};
      gates[gate->getIdx()] = thing;
    } else if (wayOutRank(*thing) > notes.wayOutRank && canTouch(touchAreaOf(*thing))) {
      notes.wayOutRank = wayOutRank(*thing);
      wayOut = thing;
    } else if (thing->isActiveB2Body()) {
      // With a key in hand the door is a chore already. Noted without one, it draws him back
      // through nextGate() once he has a key.
      notes.hasLockedDoor |= isObject(*thing, ObjectType::kKeyDoor) && Inventory::getKeys() == 0;
      notes.hasSealedDoor |= isObject(*thing, ObjectType::kRegionFlagDoor);
    }
  }
  for (const zaldNode* node : PlayedGame::tagged(gameNodeTag::GATE)) {
    const auto* gate = static_cast<const Gate*>(node);
    // This point stands for where he would arrive by that gate. If he can reach it from here, the
    // present notes serve for that entrance too.
    if (canTouch({gate->getPosition() + gate->getDir() * kArrivalDistance}))
      atlas_.note({room, gate->getIdx()}, notes);
  }
  // The entrance he came by is noted even if it is now cut off from him; otherwise it would stay
  // unknown and pass for a new place.
  if (cameBy_ && cameBy_->room == room) atlas_.note(*cameBy_, notes);

  if (const auto gate = atlas_.nextGate(notes, {Inventory::getKeys() > 0, notes.sealsBroken}, holdsBoss)) {
    // Set before he is through the gate; the check of the room above makes it count only once he
    // has arrived. The Atlas answers with a gate out of notes.ways, so both lookups find it.
    cameBy_ = notes.ways.at(*gate);
    return {Deed::kLeave, gates.at(*gate)};
  }
  if (wayOut) return {Deed::kLeave, wayOut};

  // Something has been overlooked, so he goes round again.
  if (idleSeconds_ > kGiveUpSeconds) {
    // Both have to go: old notes would keep known rooms from drawing him, and old times would keep
    // chores given up.
    atlas_.forget();
    secondsSpentOn_.clear();
  }
  return {};
}

void Explorer::pursue(const Lookout& lookout) {
  switch (errand_.deed) {
    case Deed::kFight: {
      KeyPlayer::Targets targets;
      for (Enemy* enemy : lookout.enemies()) {
        if (enemy->getInfo().score > 0) targets.push_back(enemy);
      }
      // With nobody left who scores, the rest are the ones that bar the way.
      if (targets.empty()) targets.assign(lookout.enemies().begin(), lookout.enemies().end());
      return player_.stepToStrike(targets);
    }
    case Deed::kStrike: return player_.stepToStrike({errand_.target});
    case Deed::kTouch:
    case Deed::kLeave: {
      // A touch counts only as it begins, so he steps back from what did not answer.
      const Area area = touchAreaOf(*errand_.target);
      // The last half second of every three is spent backing off, if he is near enough: at 2.6 or
      // 5.7 seconds he steps back, at 3.1 he tries again. Leaving is exempt, since no time is
      // counted for it.
      const bool stepsBack = errand_.deed == Deed::kTouch &&
                             std::fmod(secondsSpentOn_[errand_.target], 3.f) > 2.5f &&
                             area.gapTo(Play::getPlayerBodyAreaCenter()) < FloorPlan::kLastStep;
      return stepsBack ? player_.stepToTouch({player_.furthestSpot()})
                       : player_.stepToTouch(area, errand_.target);
    }
    case Deed::kRoam: return player_.stepToTouch({errand_.spot});
    case Deed::kNothing: return letGo();
  }
}

void Explorer::courtDeath(float secondsPassed) {
  // Nothing in this class sets the style back, so it lasts as long as the Explorer.
  player_.style = KeyPlayer::Style::kReckless;
  const Lookout& lookout = player_.look(secondsPassed);
  const Vec2 here = Play::getPlayerBodyAreaCenter();
  std::optional<Area> nearest;
  const auto consider = [&](const Area& area) {
    if (player_.distanceToTouch(area) == kUnreachable) return;
    // Reach is judged by the walking distance, but nearness by the straight line.
    if (!nearest || area.gapTo(here) < nearest->gapTo(here)) nearest = area;
  };
  for (const Hazard& hazard : lookout.hazards()) {
    // Exits are listed among the hazards too, but are no goal here.
    if (hazard.kind != Hazard::Kind::kExit) consider(hazard.area);
  }
  for (const Enemy* enemy : lookout.enemies()) consider({enemy->getBodyAreaCenter()});
  nearest ? player_.stepToTouch(*nearest) : letGo();
}

std::string Explorer::describeErrand() const {
  // Picked by the number of the Deed, so the words must keep the order of that enum, and a new
  // Deed needs one in its place.
  constexpr const char* kDeeds[] = {"waiting", "fighting", "striking", "touching", "leaving by", "roaming"};
  const auto describe = [](const Node& node) {
    const Vec2 at = PlayedGame::inRoom(node);
    return std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.y));
  };
  std::string text = "the hero is at " + describe(PlayedGame::hero()) + (isHeroFree() ? ", " : ", held, ") +
                     kDeeds[static_cast<int>(errand_.deed)];
  if (errand_.target) text += " what is at " + describe(*errand_.target);
  for (const zaldNode* node : PlayedGame::tagged(gameNodeTag::ACTOR)) {
    const auto& monster = static_cast<const Monster&>(*node);
    // Hit points are rounded, so a monster with 0.4 left is shown with 0.
    text += "; " + monster.getInfo().animation.base + " is at " + describe(monster) + " with " +
            std::to_string(std::lround(monster.hp)) + " hit points";
  }
  return text;
}

}  // namespace test
