#pragma once

#include "framework/animation_info.h"
#include "tables/area.h"
#include "tables/table.h"

namespace common {

// A way from one zone to another.
struct gateInfo {
  enum class eTYPE {
    kFree = 1,
    kTeleport = 2,
    kEdgeUp = 11,
    kEdgeDown = 12,
    kEdgeLeft = 13,
    kEdgeRight = 14,
    kArrival = 21,
    kTeleportArrival = 22,
  };

  static constexpr const char* kPath = "data/gate.json";
  static gateInfo create(const Json& row);

  int idx = 0;
  eTYPE type{};
  eBodyShapeType bodyShape{};
  Rect bodyRect;
  Json resource;  // Names an effect or a pair of tile-map objects.
};
using gateInfoTable = Table<gateInfo>;

// A way out of a region.
struct warpInfo {
  static constexpr const char* kPath = "data/warp.json";
  static warpInfo create(const Json& row);

  int idx = 0;
  eBodyShapeType bodyShape{};
  Rect bodyRect;
  int behaviourId = 0;
  Json data;
  zald::animationControllerInfo animation;
};
using warpInfoTable = Table<warpInfo>;

}  // namespace common
