// Every room of the campaign can be entered, crossed and left.

#include <set>

#include "content/campaign.h"
#include "enemies/behaviour_id.h"
#include "enemies/enemy.h"
#include "level/objects/gate.h"
#include "level/objects/object.h"
#include "level/objects/warp.h"
#include "level/region_file.h"
#include "level/region_flow.h"
#include "player/items/item.h"
#include "support/bot/floor_plan.h"
#include "tables/drop_table.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"

namespace {

using enum common::objectInfo::TYPE;
using test::Area;
using test::FloorPlan;
using zald::Object;

// An empty result is taken to mean that the hero's body has nothing to touch; gates without an
// area are left out of the checks.
std::optional<Area> touchAreaOf(const zaldB2Node& node) { return test::areaOf(node, Filters::kHeroBody); }

struct CampaignLayout : Campaign {
  // Where the game sets the hero down.
  static Vec2 arrivalAt(ZoneCoords room, int gateIdx) {
    region().requestMoveNextZone(room, gateIdx);
    return hero().getBodyAreaCenter();
  }

  // Only solid fixtures that the hero's body collides with can become obstacles, and the caller
  // decides which of those objects count.
  static FloorPlan floorOf(const Zone& room, const std::function<bool(const Object&)>& blocks) {
    std::vector<FloorPlan::Solid> solids;
    for (const Object* object : nodesOf<Object>(room)) {
      const auto area = test::areaOf(*object, Filters::kHeroBody, test::Fixture::kSolid);
      if (area && blocks(*object)) solids.push_back({object, *area});
    }
    return {room, solids};
  }

  class Tour;
};

// All that a hero who wins every fight can get to from the start of the running region.
class CampaignLayout::Tour {
 public:
  // Walks all rooms again and again until a whole pass reaches nothing new. One pass is not
  // enough, since a trigger found late can open a door in a room that was walked earlier. The set
  // only grows, so the loop ends.
  explicit Tour(bool opensLocks) : opensLocks_(opensLocks) {
    const ZoneCoords start = RegionFile::read(region().getWorldFile())->start;
    arrivals_[start][Zone::kStartPoint] = arrivalAt(start, Zone::kStartPoint);
    // The set is empty at first, so a start value of 0 would end the loop before its first pass.
    for (size_t known = SIZE_MAX; known != reached.size();) {
      known = reached.size();
      for (const auto& [coords, room] : region().getZones()) walk(*room);
    }
  }

  // Holds rooms as well as the nodes in them.
  std::set<const Node*> reached;

 private:
  void walk(const Zone& room) {
    // No known way leads here yet; a later pass tries again.
    if (!arrivals_.contains(room.getCoords())) return;
    reached.insert(&room);
    // The floor is fixed for the whole walk. A door that a trigger opens during it counts from the
    // next pass on, which is sure to come because the trigger itself was newly reached.
    const FloorPlan floor = floorOf(room, [&](const Object& object) { return blocks(room, object); });
    // This is a copy because a gate used below may write a new arrival for this same room.
    for (const auto& [gate, position] : std::map(arrivals_[room.getCoords()])) {
      const FloorPlan::Field distances = floor.distancesFrom(position);
      for (const zaldB2Node* node : nodesOf<zaldB2Node>(room)) {
        // A node without a touch area is treated as a point at the centre of its body.
        const Area area = touchAreaOf(*node).value_or(Area{node->getBodyAreaCenter()});
        // Skipping what was reached before also means that each node is used once, so a trigger is
        // never counted twice for the same door.
        if (reached.contains(node) || floor.costToTouch(distances, area) == test::kUnreachable) continue;
        reached.insert(node);
        use(room, *node);
      }
    }
  }

  void use(const Zone& room, const zaldB2Node& node) {
    // The touch area is asked for again because the walk also reaches gates that have none, and
    // those lead nowhere.
    if (const auto* gate = dynamic_cast<const Gate*>(&node); gate && touchAreaOf(node)) {
      const ZoneCoords target = gate->getTargetZone(room.getCoords());
      arrivals_[target][gate->getTargetGate()] = arrivalAt(target, gate->getTargetGate());
    } else if (const auto* object = dynamic_cast<const Object*>(&node)) {
      if (object->getInfo().type == kRegionFlagTrigger) flags_.insert(object->getName());
      if (object->getInfo().type != kSendEventTrigger) return;
      for (const Json& name : Json::parse(placementOf(room, *object).getText("data")))
        ++triggers_[room.getPlayLayer()->getChildByName(name.asString())];
    }
  }

  // Whatever is not listed lets the hero pass: he can break it, or it opens once he has won his
  // fights.
  bool blocks(const Zone& room, const Object& object) {
    switch (object.getInfo().type) {
      case kIndestructibleBox:
      case kTorchBox:
      case kDamageBlock:
      case kAnimatedBlock:
      case kStaticBlock: return true;
      case kKeyDoor: return !opensLocks_;
      // A door that was never triggered counts as 0, and a demand below 1 is raised to 1. With a
      // demand of 2, one trigger leaves the door shut (1 < 2) and the second opens it.
      case kEventOpenDoor: return triggers_[&object] < std::max(placementOf(room, object).getInt("data"), 1);
      case kRegionFlagDoor:
        for (const Json& wanted : Json::parse(placementOf(room, object).getText("data"))) {
          // Only flags that must be set can block; a row that wants its flag unset is passed over.
          if (wanted["condition"].asBool() && !flags_.contains(wanted["alias"].asString())) return true;
        }
        return false;
      default: return false;
    }
  }

  bool opensLocks_;
  // The inner key is the gate by which the hero comes in, or the start point.
  std::map<ZoneCoords, std::map<int, Vec2>> arrivals_;
  std::map<const Node*, int> triggers_;
  std::set<std::string> flags_;
};

TEST_P(CampaignLayout, EveryRoomHasPlainWalls) {
  forEachRegion([] {
    for (const auto& [coords, room] : region().getZones()) {
      const tmx::ObjectGroup* walls = room->getTileMap().getData().findObjectGroup("col");
      const auto isPlain = [](const MapObject& wall) { return wall.getInt("type") == 0; };
      EXPECT_TRUE(walls && std::ranges::any_of(walls->objects, isPlain)) << nameOf(*room);
    }
  });
}

TEST_P(CampaignLayout, EveryGateLeadsToAClearSpot) {
  forEachRegion([] {
    for (const auto& [coords, room] : region().getZones()) {
      for (const Gate* gate : nodesOf<Gate>(*room)) {
        if (!touchAreaOf(*gate)) continue;
        SCOPED_TRACE(nameOf(*room) + ", gate " + std::to_string(gate->getIdx()));
        // The move below needs an existing room. A failure leaves the check of this region only,
        // and the next region is still visited.
        ASSERT_TRUE(region().getZones().contains(gate->getTargetZone(coords)));
        const Vec2 arrival = arrivalAt(gate->getTargetZone(coords), gate->getTargetGate());
        // With two gates of the same index the place of arrival would be ambiguous.
        EXPECT_EQ(std::ranges::count(nodesOf<Gate>(zone()), gate->getTargetGate(), &Gate::getIdx), 1);
        // Here every solid object blocks, even one that could be opened or broken, since the hero
        // arrives before he can do either.
        EXPECT_TRUE(floorOf(zone(), [](const Object&) { return true; }).fits(arrival));
        for (const zaldB2Node* node : nodesOf<zaldB2Node>(zone())) {
          if (node->getTag() != gameNodeTag::GATE && node->getTag() != gameNodeTag::WARP) continue;
          // Were the gap no wider than his radius, the hero would touch a way out on arrival and
          // be taken off again.
          EXPECT_TRUE(!touchAreaOf(*node) || touchAreaOf(*node)->gapTo(arrival) > test::kHeroRadius);
        }
      }
    }
  });
}

// A key with a price does not count, since the hero may lack the money.
bool isKey(const zaldB2Node& node) {
  const auto* item = dynamic_cast<const zald::Item*>(&node);
  return item && item->getItemInfo()->idx == common::ItemIdx::kKey && item->getCost() == 0;
}

TEST_P(CampaignLayout, EveryRoomKeySwitchExitAndGroundEnemyCanBeReached) {
  forEachRegion([] {
    // Key doors are taken as open here; whether there are enough keys is checked separately.
    const Tour tour(/*opensLocks=*/true);
    for (const auto& [coords, room] : region().getZones()) {
      EXPECT_TRUE(tour.reached.contains(room)) << nameOf(*room);
      for (const zaldB2Node* node : nodesOf<zaldB2Node>(*room)) {
        const auto* enemy = dynamic_cast<const Enemy*>(node);
        const bool mustBeFought = enemy && enemy->getInfo().score > 0 &&
                                  enemy->getInfo().type == common::monsterInfo::TYPE::kWalker;
        const int tag = node->getTag();
        if (!mustBeFought && !isKey(*node) && tag != gameNodeTag::WARP && tag != gameNodeTag::GATE &&
            tag != gameNodeTag::TRIGGER)
          continue;
        // Taking off the room's origin gives a position that can be compared with the one in the
        // map.
        const Vec2 at = node->getPosition() - room->getOrigin();
        EXPECT_TRUE(tour.reached.contains(node))
            << nameOf(*room) << ": tag " << tag << " at " << at.x << ", " << at.y;
      }
    }
  });
}

// Where the way on is locked, there is a sure key for every lock of the region.
TEST_P(CampaignLayout, NoNeededKeyDependsOnChance) {
  forEachRegion([] {
    constexpr int kKeysOfLabChief = 3;
    const Tour keyless(/*opensLocks=*/false);
    bool needsKey = false;
    int keys = 0;
    int locks = 0;
    for (const auto& [coords, room] : region().getZones()) {
      // A key is needed as soon as one warp, or one room with a boss, is out of reach with the key
      // doors shut.
      for (const Warp* warp : nodesOf<Warp>(*room)) needsKey |= !keyless.reached.contains(warp);
      for (const Monster* monster : nodesOf<Monster>(*room)) {
        needsKey |= monster->getInfo().grade() >= common::monsterInfo::Grade::kBoss &&
                    !keyless.reached.contains(room);
        keys += kKeysOfLabChief * std::ranges::count(monster->getInfo().behaviourIds, BehaviourId::kLabChief);
      }
      for (const zaldB2Node* node : nodesOf<zaldB2Node>(*room)) keys += isKey(*node);
      for (const Object* object : nodesOf<Object>(*room)) {
        using Grade = common::DropContentsGeneratorForTreasureBox::TreasureBoxGrade;
        const Json& data = object->getInfo().data;
        // A key in furniture is sure only if the object's record has no drop rate.
        keys += placementOf(*room, *object).getInt("item") == common::ItemIdx::kKey && !data.has("dropRate");
        // Locked chests count too, because the hero may spend his keys on them before he gets to a
        // door.
        locks += object->getInfo().type == kKeyDoor || data["dropGrade"].asEnum<Grade>() == Grade::kLocked;
      }
    }
    // With 3 locks, one lab chief's 3 keys are enough, while 2 loose keys fail if the way on is
    // locked.
    EXPECT_TRUE(!needsKey || keys >= locks) << keys << " keys for " << locks << " locks";
  });
}

TEST_P(CampaignLayout, TheWarpsFollowTheRoute) {
  forEachRegion([] {
    const int idx = region().getRegionIdx();
    std::set<int> shortcuts;
    std::set<int> targets;
    for (const auto& [coords, room] : region().getZones()) {
      for (const Warp* warp : nodesOf<Warp>(*room)) {
        EXPECT_NE(warp->getKind(), Warp::Kind::kAfterTrigger) << "it would never open";
        if (warp->getMoveType() == RegionMoveType::kGameOver) continue;
        const int target = warp->getTargetRegion();
        (warp->getMoveType() == RegionMoveType::kShortcut ? shortcuts : targets).insert(target);
        // The hundreds digit is the group: 300 to 301 stays within it, 301 to 400 leaves it. The
        // lobby is exempt.
        const bool leavesGroup = idx != kLobby && target / 100 != idx / 100;
        EXPECT_EQ(warp->getKind(), leavesGroup ? Warp::Kind::kToResult : Warp::Kind::kWithSceneEffect);
      }
    }
    // The first larger index is the next stop: 0 leads to 100, 301 to 400, and after 900 there is
    // none, so no target is expected.
    const int* next = std::ranges::upper_bound(kRegions, idx);
    EXPECT_EQ(targets, next == std::end(kRegions) ? std::set<int>{} : std::set{*next});
    EXPECT_EQ(shortcuts,
              (idx == kLobby ? std::set{200, 300, 400, 500, 600, 700, 800, 900} : std::set<int>{}));
  });
}

// A floor goes by one name: the number on the banner as the hero arrives, and that number with an "F" on
// the lobby's portal to it. Only the first region of a floor shows the banner; the laboratory shows none.
TEST_P(CampaignLayout, TheLobbysPortalsNameTheFloorsAsTheirBannersDo) {
  std::vector<int> banners;
  for (const int idx : kRegions) {
    const auto file = RegionFile::read(common::RegionInfo::getRegionPath(idx));
    // The second loop over the regions reads these files without a check and relies on this one.
    ASSERT_TRUE(file) << idx;
    if (file->showAlias) banners.push_back(file->alias);
  }
  EXPECT_THAT(banners, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

  enterRegion(common::RegionInfo::getLobbyPath());
  std::map<int, std::string> labels;
  for (const auto& [coords, room] : region().getZones()) {
    for (const MapObject& placed : objectsOf(*room)) {
      if (PlacedType{placed.getInt("type")} == PlacedType::kWarp && placed.has("floorLabel"))
        labels[placed.getInt("targetRegion")] = placed.getText("floorLabel");
    }
  }
  // This entry stands only while the file of region 100 shows no alias; otherwise the loop below
  // replaces it.
  std::map<int, std::string> expected{{100, "TOP"}};
  for (const int idx : kRegions) {
    const auto file = RegionFile::read(common::RegionInfo::getRegionPath(idx));
    if (file->showAlias) expected[idx] = std::to_string(file->alias) + "F";
  }
  EXPECT_EQ(labels, expected);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, CampaignLayout, kBothDifficulties);

}  // namespace
