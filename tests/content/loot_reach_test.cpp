// A weapon that the hero takes throws his old one off his body in a random hop. It must never land on
// other loot, which he would take along with it, and so swap back, when he goes for that.

#include "content/campaign.h"
#include "enemies/behaviour_id.h"
#include "enemies/enemy.h"
#include "level/objects/object.h"
#include "player/items/item.h"
#include "support/bot/area.h"
#include "support/hop_reach.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"

namespace {

using enum common::objectInfo::TYPE;
using test::Area;

// Boxes, and the loot that comes out of one.
bool isBox(const zald::Object& object) {
  switch (object.getInfo().type) {
    case kDestructible:
    case kTouchBox:
    case kIndestructibleBox:
    case kDestructibleBox:
    case kCoinBox:
    case kTorchBox: return true;
    default: return false;
  }
}

struct LootReach : Campaign {
  // Where the hero takes loot, around his body.
  static Area pickupAroundBody() {
    Area pickup = *test::areaOf(hero(), Filters::kItemPickup);
    pickup.center -= hero().getBodyAreaCenter();
    return pickup;
  }

  // Where an item of one of these records can be taken, around the spot that it is dropped on: all of
  // their touch areas at once.
  static Area takenAroundSpot(const std::function<bool(const common::itemInfo&)>& which) {
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    for (const auto& [idx, info] : common::itemInfoTable::all()) {
      if (!which(*info)) continue;
      const zald::Item* probe = zald::Item::create(idx, {}, false);
      const auto area = probe ? test::areaOf(*probe, Filters::kHeroPickup) : std::nullopt;
      if (!area) continue;
      low = {std::min(low.x, area->center.x - area->extent().x),
             std::min(low.y, area->center.y - area->extent().y)};
      high = {std::max(high.x, area->center.x + area->extent().x),
              std::max(high.y, area->center.y + area->extent().y)};
    }
    return {(low + high) / 2, (high - low) / 2};
  }

  static bool isWeapon(const common::itemInfo& info) { return info.type == common::itemInfo::TYPE::WEAPON; }

  // Loot that lies or will lie about, and how many hops may carry it on from there.
  struct Loot {
    std::string what;
    Area area;
    int hops;
  };

  static std::vector<Loot> lootIn(const Zone& room, const Area& dropped) {
    std::vector<Loot> loot;
    const auto droppedAt = [&](Vec2 spot) {
      return Area{spot + dropped.center, dropped.half, dropped.radius};
    };
    for (const zald::Item* item : nodesOf<zald::Item>(room))
      loot.push_back(
          {"the " + item->getItemInfo()->animation.base, *test::areaOf(*item, Filters::kHeroPickup), 0});
    for (const zald::Object* object : nodesOf<zald::Object>(room)) {
      if (isBox(*object))
        loot.push_back({"the " + object->getInfo().animation.base, droppedAt(object->getPosition()), 1});
    }
    for (const MapObject& placed : objectsOf(room)) {
      if (PlacedType{placed.getInt("type")} != PlacedType::kNpc) continue;
      const auto npc = common::monsterInfoTable::get(placed.getInt("idx"));
      if (npc && std::ranges::find(npc->behaviourIds, int{BehaviourId::kLabChief}) != npc->behaviourIds.end())
        loot.push_back({"what the " + npc->animation.base + " drops",
                        droppedAt(room.getOrigin() + placed.getPosition()), 1});
    }
    if (room.isExist_clearItemGeneratePosition())
      loot.push_back({"the reward for clearing the room", droppedAt(room.getClearItemGeneratePosition()), 1});
    return loot;
  }

  // The weapons that the room lays out.
  static std::vector<std::pair<std::string, Area>> weaponsIn(const Zone& room) {
    std::vector<std::pair<std::string, Area>> weapons;
    for (const zald::Item* item : nodesOf<zald::Item>(room)) {
      if (isWeapon(*item->getItemInfo()) && item->getCost() == 0)
        weapons.emplace_back("the " + item->getItemInfo()->animation.base,
                             *test::areaOf(*item, Filters::kHeroPickup));
    }
    return weapons;
  }

  static void expectClearOfLoot() {
    const float hop = test::hopReach();
    const Area pickup = pickupAroundBody();
    const Area oldWeapon = takenAroundSpot(isWeapon);
    const Area dropped = takenAroundSpot([](const common::itemInfo&) { return true; });
    for (const auto& [coords, room] : region().getZones()) {
      for (const auto& [weapon, at] : weaponsIn(*room)) {
        // Where the old weapon can be taken once it lands: the hero's body is anywhere that he touches
        // the new one from, and the hop goes from there.
        const Area body{at.center - pickup.center, at.half + pickup.half, at.radius + pickup.radius};
        const Area landed{body.center + oldWeapon.center, body.half + oldWeapon.half,
                          body.radius + oldWeapon.radius + hop};
        for (const Loot& other : lootIn(*room, dropped)) {
          if (other.area == at) continue;
          const Area meets{landed.center, landed.half + other.area.half,
                           landed.radius + other.area.radius + other.hops * hop};
          EXPECT_GT(meets.gapTo(other.area.center), 0)
              << nameOf(*room) << ": " << weapon << " at " << at.center.x << ", " << at.center.y << " and "
              << other.what << " at " << other.area.center.x << ", " << other.area.center.y;
        }
      }
    }
  }
};

TEST_P(LootReach, AnOldWeaponNeverLandsOnOtherLoot) { forEachRegion(expectClearOfLoot); }

INSTANTIATE_TEST_SUITE_P(Difficulty, LootReach, kBothDifficulties);

}  // namespace
