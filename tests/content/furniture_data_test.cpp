// The rules that the furniture's records, and the rooms that place it, have to keep.

#include <set>

#include <gmock/gmock.h>

#include "level/objects/object.h"
#include "level/objects/warp.h"
#include "level/room_map.h"
#include "save/game_flags.h"
#include "support/played_game.h"
#include "support/shipped_assets.h"
#include "tables/item_info.h"

namespace {

using namespace common;
using namespace zald::ani;
using enum objectInfo::TYPE;

struct FurnitureData : testing::Test, test::PlayedGame {};

// The two range checks depend on the order of the enum: a kind added between their ends takes on
// the animations of its neighbours. They come before the switch, so a case for a kind inside a
// range would never be reached.
std::vector<eIdx> animationsNeededBy(objectInfo::TYPE type) {
  if (type >= kZoneClearDoor && type <= kRegionFlagDoor) return {kIdle, kMoveFront, kMoveBack, kSleep};
  if (type >= kRegionFlagTrigger && type <= kShopSpot) return {kSleep, kWakeup, kDie};
  switch (type) {
    case kTouchBox:
    case kIndestructibleBox: return {kIdle};
    case kSleepAttackTrap: return {kSleep, kAttack, kAttackEnd};
    case kFlagViewer: return {kSleep, kWakeup};
    default: return {};
  }
}

// Zero asks for nothing beyond hit points that are not negative.
int leastHitPointsOf(objectInfo::TYPE type) {
  if (type == kCoinBox) return 10;
  return type == kDestructible || type == kDestructibleBox || type == kTorchBox ? 1 : 0;
}

TEST_F(FurnitureData, EveryObjectHasWhatItsKindNeeds) {
  enterArena();
  for (const auto& [idx, info] : objectInfoTable::all()) {
    SCOPED_TRACE("object " + std::to_string(idx) + ", " + info->animation.base);
    zald::Object* object = zald::Object::create({}, idx);
    ASSERT_TRUE(object);
    for (const eIdx animation : animationsNeededBy(info->type))
      EXPECT_TRUE(object->hasAni(animation)) << animation;
    EXPECT_GE(object->getHp(), leastHitPointsOf(info->type));

    const bool burns = info->type == kTorchBox || info->type == kEffectDecoration;
    // An object that burns has exactly one child in its view, and any other has none, so a stray
    // child fails as well.
    EXPECT_EQ(object->getView()->getChildren().size(), burns ? 1u : 0u);
    for (const Json& row : info->data["item"]) {
      for (const int item : row.asInts()) EXPECT_TRUE(itemInfoTable::get(item)) << item;
    }
  }
  // These records are asked for by fixed index, so the table has to keep them.
  for (const int idx :
       {ObjectIdx::kIronChest, ObjectIdx::kGoldChest, ObjectIdx::kWoodChest, ObjectIdx::kScreenBlink})
    EXPECT_TRUE(objectInfoTable::get(idx)) << idx;
}

TEST_F(FurnitureData, EveryWarpCanBeSeenAndEntered) {
  enterArena();
  for (const auto& [idx, info] : warpInfoTable::all()) {
    SCOPED_TRACE("warp " + std::to_string(idx) + ", " + info->animation.base);
    const Warp* warp = Warp::create({}, {{"idx", std::to_string(idx)}});
    ASSERT_TRUE(warp);
    EXPECT_TRUE(warp->hasEngines());
    EXPECT_GT(info->bodyRect.size.width, 0);
    // Which animation is needed depends on how the warp moves the hero: a shortcut needs the
    // sleeping one, the others the idle one.
    EXPECT_TRUE(warp->hasAni(warp->getMoveType() == RegionMoveType::kShortcut ? kSleep : kIdle));
  }
}

// The checks of one room.
class RoomCheck {
 public:
  // Constructing the object runs every check. The fatal assertion sits in check() because
  // GoogleTest allows those only in functions that return void, which a constructor is not.
  explicit RoomCheck(const Zone& zone) : zone_(zone) {
    for (const MapObject& placed : zone.getTileMap().getData().findObjectGroup("objects")->objects) {
      if (PlacedType{placed.getInt("type")} != PlacedType::kObject) continue;
      SCOPED_TRACE(placed.getText("name") + " at " + placed.getText("x") + ", " + placed.getText("y"));
      check(placed);
    }
  }

 private:
  void check(const MapObject& placed) {
    const auto info = objectInfoTable::get(placed.getInt("idx"));
    ASSERT_TRUE(info);
    const Json data = Json::parse(placed.getText("data"));

    switch (info->type) {
      // A trigger that sends events can have an alias like the doors, so it falls through to that
      // check after its targets.
      case kSendEventTrigger: checkTargets(data); [[fallthrough]];
      case kEventOpenDoor:
      case kEventCloseDoor: return checkZoneFlag(placed.getText("alias"));
      case kShopSpot: return checkShop(data, Json::parse(placed.getText("item")));
      case kRushTrap: return checkRuns(zone_.getOrigin() + placed.getPosition());
      case kTriggeredMonsterSpawner: return checkRows<monsterInfoTable>(data[1]);
      case kDelayedMonsterSpawner: return checkRows<monsterInfoTable>(data["mon"]);
      case kTriggeredObjectSpawner: return checkRows<objectInfoTable>(data[1]);
      default: return;
    }
  }

  void checkTargets(const Json& names) const {
    for (const Json& name : names) {
      EXPECT_TRUE(zone_.getPlayLayer()->getChildByName(name.asString("?")))
          << "nothing on the play layer is called " << name.asString();
    }
  }

  // An empty alias may repeat. For others the insertion reports whether the name was new, so the
  // second use in a room fails.
  void checkZoneFlag(const std::string& alias) {
    EXPECT_TRUE(alias.empty() || zoneFlags_.insert(alias).second) << "the alias " << alias << " is taken";
  }

  static void checkShop(const Json& flag, const Json& item) {
    using enum zald::GameFlags::eProgressType;
    const auto type = flag["flagType"].asEnum<zald::GameFlags::eProgressType>();
    EXPECT_THAT(type, testing::AnyOf(kPurchase, kSecret, kSpare)) << "the game itself sets those flags";
    // The default of -1 makes an absent index fail, where 0 would pass as valid.
    EXPECT_THAT(flag["flagIdx"].asInt(-1), testing::AllOf(testing::Ge(0), testing::Le(30)));
    EXPECT_TRUE(itemInfoTable::get(item["idx"].asInt()));
    EXPECT_GT(item["price"].asInt(), 0);
  }

  // Follows the run in all four directions to the first cell that is not free floor, which must
  // lie inside the grid. In a room of 20 columns, a trap in column 5 with a wall in column 9 stops
  // at 9 and passes; with open floor up to the border it ends at 20 and fails.
  void checkRuns(Vec2 position) const {
    const GridCell home = zone_.positionToGridIdx(position);
    EXPECT_LT(zone_.gridIdxToPosition(home).distance(position), 0.5f) << "it is off the centre of its cell";

    for (const GridCell step : {GridCell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      GridCell end = home;
      // The step comes before the test, so the trap's own cell is never examined.
      do {
        end = {end.x + step.x, end.y + step.y};
      } while (zone_.isAvailableTileForGroundObject(end));
      EXPECT_TRUE(end.x >= 0 && end.y >= 0 && end.x < zone_.getColumns() && end.y < zone_.getRows())
          << "nothing ends its run towards " << step.x << ", " << step.y;
    }
  }

  // An empty list has to fail by itself, since the loop would pass without looking at anything.
  template <class Table>
  static void checkRows(const Json& idxs) {
    EXPECT_FALSE(idxs.empty()) << "it spawns nothing";
    for (const Json& idx : idxs) EXPECT_TRUE(Table::get(idx.asInt())) << idx.asInt();
  }

  const Zone& zone_;
  // The set starts with a name that is already in use, so no alias may take it. Each room has its
  // own set, and the same alias may occur in two rooms.
  std::set<std::string> zoneFlags_{Key::kNeedTeleportEffect};
};

TEST_F(FurnitureData, EveryRoomIsFurnishedByTheRules) {
  for (const std::string& worldFile : test::assetsIn("world")) {
    enterRegion(worldFile);
    for (const auto& [coords, zone] : region().getZones()) {
      SCOPED_TRACE(worldFile + ", zone " + std::to_string(coords.x) + ", " + std::to_string(coords.y));
      // The temporary does all its work while it is constructed.
      RoomCheck{*zone};
    }
  }
}

}  // namespace
