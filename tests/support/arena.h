#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/region_file.h"

// Small regions that a test describes in code. Their positions count from the room's bottom left.
namespace test {

struct TestFiles;

inline constexpr float kArenaCell = 32;

// An object of a map, whose properties are text as in the file.
struct Placed {
  int type = 0;
  Vec2 position;
  std::map<std::string, std::string> properties;
  std::string name;
};

// The usual objects: `placed(PlacedType::kEnemy, idx, {100, 100}, {{"item", "201"}})`.
template <class Type>
Placed placed(Type type, int idx, Vec2 position, std::map<std::string, std::string> properties = {}) {
  properties["idx"] = std::to_string(idx);
  return {static_cast<int>(type), position, std::move(properties)};
}
inline Placed guidePoint(int idx, Vec2 position) { return placed(3001, idx, position); }

struct Wall {
  std::vector<Vec2> points;
  int kind = 0;
};

// As it stands: 640 x 480 points of open floor with a wall around it, and the hero in the middle.
struct Arena {
  ZoneCoords coords{10, 10};
  // From the top: '.' is floor, '~' a pit and '#' a block. Pits and blocks get their walls.
  std::vector<std::string> picture = std::vector(15, std::string(20, '.'));
  Placed start{.position = {320, 240}, .name = "start"};
  std::vector<Placed> objects;
  std::vector<Placed> info;
  std::vector<Wall> walls;
  std::map<std::string, std::string> mapProperties;
  std::string guideChains;  // JSON, such as "[[1, 2]]".
  int script = 0;
  Music bgm = Music::kNone;
};

// Adds the region's files to the assets and gives its path. It starts in the first room.
// `members` go into the region file ahead of the defaults, and so override them: R"("id": 100,)".
std::string writeArena(TestFiles& files, const std::vector<Arena>& rooms, const std::string& members = "");

}  // namespace test
