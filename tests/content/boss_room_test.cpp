// The rules that a room with a boss has to keep.

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "enemies/behaviour_id.h"
#include "enemies/enemy.h"
#include "level/objects/object.h"
#include "level/room_map.h"
#include "platform/tmx.h"
#include "support/played_game.h"
#include "support/shipped_assets.h"

namespace {

using common::monsterInfo;

struct BossRooms : testing::Test, test::PlayedGame {};

// Grades are compared by their order, so every grade listed after kBoss counts as well. Null tells
// the caller that the room has no boss and none of the rules apply.
const monsterInfo* bossOf(const Zone& room) {
  for (Node* node : room.getPlayLayer()->getChildren()) {
    const auto* enemy = dynamic_cast<Enemy*>(node);
    if (enemy && enemy->getInfo().grade() >= monsterInfo::Grade::kBoss) return &enemy->getInfo();
  }
  return nullptr;
}

// Low walls would let a flying boss out, and an open doorway the hero.
void expectItIsSealed(const Zone& room) {
  constexpr float kDoorway = 64;
  constexpr float kDoorwayDepth = 160;
  const auto& map = room.getTileMap().getData();
  // A fatal assertion leaves this helper alone, which keeps the loop below from reading a null
  // group; the test itself goes on with its next check.
  ASSERT_TRUE(map.findObjectGroup("col"));
  for (const MapObject& wall : map.findObjectGroup("col")->objects) EXPECT_EQ(wall.getInt("type"), 0);

  std::vector<Vec2> doors;
  for (const MapObject& placed : map.findObjectGroup("objects")->objects) {
    if (PlacedType{placed.getInt("type")} == PlacedType::kObject &&
        common::objectInfoTable::get(placed.getInt("idx"))->type == common::objectInfo::TYPE::kZoneClearDoor)
      doors.push_back(room.getOrigin() + placed.getPosition());
  }
  EXPECT_FALSE(doors.empty());
  for (int x = 0; x < room.getColumns(); ++x) {
    for (int y = 0; y < room.getRows(); ++y) {
      const bool isEdge = x == 0 || y == 0 || x == room.getColumns() - 1 || y == room.getRows() - 1;
      // Only a border cell that a flyer could occupy is an opening that needs a door.
      if (!isEdge || !room.isAvailableTileForFlyObject({x, y})) continue;
      // The door may stand deeper in, where the doorway meets the room.
      const bool acrossRows = x == 0 || x == room.getColumns() - 1;
      // The offset along the border may be half a doorway, the one into the room much more. For a
      // cell in column 0, a door 100 inwards and 20 up or down closes it, but one 40 up or down
      // does not, since 40 > 32.
      const auto closesIt = [&](Vec2 door) {
        const Vec2 offset = door - room.gridIdxToPosition({x, y});
        return std::abs(acrossRows ? offset.y : offset.x) <= kDoorway / 2 &&
               std::abs(acrossRows ? offset.x : offset.y) <= kDoorwayDepth;
      };
      EXPECT_TRUE(std::ranges::any_of(doors, closesIt)) << "it is open at " << x << ", " << y;
    }
  }
}

// The ring is square: the larger of the two offsets has to equal the distance. Distance 1 looks at
// the 8 neighbours, distance 2 at the 16 cells around those.
bool hasFloorOnRing(const Zone& room, GridCell center, int distance) {
  for (int dx = -distance; dx <= distance; ++dx) {
    for (int dy = -distance; dy <= distance; ++dy) {
      if (std::max(std::abs(dx), std::abs(dy)) == distance &&
          room.isAvailableTileForGroundObject({center.x + dx, center.y + dy}))
        return true;
    }
  }
  return false;
}

// Bosses that teleport land one or two cells from the hero.
void expectRoomToLand(const Zone& room) {
  for (int x = 0; x < room.getColumns(); ++x) {
    for (int y = 0; y < room.getRows(); ++y) {
      if (!room.isAvailableTileForGroundObject({x, y})) continue;
      // Each ring needs floor of its own, since a landing may use either distance.
      EXPECT_TRUE(hasFloorOnRing(room, {x, y}, 1) && hasFloorOnRing(room, {x, y}, 2)) << x << ", " << y;
    }
  }
}

// Nothing can hit the second stage until it has seen the hero.
void expectTheSecondStageSeesAllOf(const Zone& room) {
  // The diagonal is the longest distance between two points of the room: 640 by 480 gives 800.
  const Vec2 extent{room.getColumns() * room.getTileSize().width, room.getRows() * room.getTileSize().height};
  EXPECT_GE(common::monsterInfoTable::get(BehaviourId::kMeditatorEx)->sensorSize.width, extent.length());
}

TEST_F(BossRooms, AreSealedAndLeaveTheBossRoomToLand) {
  std::set<int> bosses;
  for (const std::string& worldFile : test::assetsIn("world")) {
    enterRegion(worldFile);
    for (const auto& [coords, room] : region().getZones()) {
      const monsterInfo* boss = bossOf(*room);
      if (!boss) continue;
      SCOPED_TRACE(worldFile + ", monster " + std::to_string(boss->idx));
      bosses.insert(boss->idx);
      expectItIsSealed(*room);
      expectRoomToLand(*room);
      if (boss->idx == BehaviourId::kMeditator) expectTheSecondStageSeesAllOf(*room);
    }
  }
  // Without this, the test would pass without ever comparing the sensor if no room held that boss.
  EXPECT_THAT(bosses, testing::Contains(BehaviourId::kMeditator));
}

}  // namespace
