/*
 * Holds what one row says about a projectile: its looks, its attack area and the numbers of its
 * behaviours and damage processes.
 */
#pragma once

#include <vector>

#include "framework/animation_info.h"
#include "tables/area.h"
#include "tables/table.h"

namespace common {

struct projectileInfo {
  static constexpr const char* kPath = "data/projectile.json";
  static projectileInfo create(const Json& row);

  int idx = 0;
  Json stat;  // The tuning of its behaviours.
  zald::animationControllerInfo animation;
  eBodyShapeType attackShape{};
  Rect attackRect;
  // Filled only when attackShape is kPolygon; empty for other shapes.
  std::vector<Vec2> polygonPoints;
  bool sensor = true;
  std::vector<int> damageProcessIds;
  std::vector<int> behaviourIds;
  bool rotate = false;
  Vec2 offset;
  Vec2 offsetWithDirection;
};
using projectileInfoTable = Table<projectileInfo>;

}  // namespace common
