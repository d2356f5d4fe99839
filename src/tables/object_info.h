/*
 * Holds the records for two sorts of map object. objectInfo has a type, free-form data and an
 * animation; tmxObjectInfo has behaviour numbers, a layer and a tile-map resource instead. Each is
 * built from one JSON row by its own create().
 */
#pragma once

#include <string>
#include <vector>

#include "framework/animation_info.h"
#include "tables/area.h"
#include "tables/table.h"

namespace common {

// A thing placed on a map: a box, a trap, a door, a trigger.
struct objectInfo {
  // Cast straight from the number in a row, so these values have to match the data.
  enum class TYPE {
    kDestructible = 1,
    kTouchBox = 100,
    kIndestructibleBox = 101,
    kDestructibleBox = 102,
    kCoinBox = 103,
    kTorchBox = 110,
    kDamageArea = 201,
    kSleepAttackTrap = 202,
    kDamageBlock = 203,
    kRushTrap = 204,
    kZoneClearDoor = 301,
    kKeyDoor = 302,
    kCloseOnlyDoor = 304,
    kEventOpenDoor = 305,
    kEventCloseDoor = 306,
    kProgressFlagDoor = 307,
    kRegionFlagDoor = 310,
    kRegionFlagTrigger = 401,
    kSendEventTrigger = 402,
    kShopSpot = 451,
    kFlagViewer = 461,
    kTriggeredMonsterSpawner = 501,
    kDelayedMonsterSpawner = 502,
    kTriggeredObjectSpawner = 511,
    kAnimatedBlock = 601,
    kBomb = 701,
    kEffectDecoration = 802,
    kGuideDecoration = 803,
    kStaticBlock = 901,
  };

  static constexpr const char* kPath = "data/object.json";
  static objectInfo create(const Json& row);

  int idx = 0;
  // Value-initialised to 0, which names no enumerator, so a switch over the type should not assume
  // a match.
  TYPE type{};
  Rect bodyRect;
  Rect hitRect;
  Json data;
  zald::animationControllerInfo animation;
};
using objectInfoTable = Table<objectInfo>;

struct tmxObjectResourceInfo {
  // create() repeats the 1 of scale and alpha as its fallbacks, so a new default has to be set in
  // both places.
  float scale = 1;
  float alpha = 1;
  float rot = 0;
  Vec2 anchor;
  Vec2 pos;
  std::string tmx;
};

// A thing whose picture is a small tile map.
struct tmxObjectInfo {
  enum class Layer { kPlayBottom = 0, kPlay = 1, kPlayTop = 2 };

  static constexpr const char* kPath = "data/tmxObject.json";
  static tmxObjectInfo create(const Json& row);

  int idx = 0;
  std::vector<int> behaviourIds;
  Layer targetLayer{};
  Rect bodyRect;
  Rect hitRect;
  tmxObjectResourceInfo resource;
};
using tmxObjectInfoTable = Table<tmxObjectInfo>;

}  // namespace common
