#pragma once

#include "framework/json.h"
#include "platform/geometry.h"

namespace common {

enum class eBodyShapeType {
  kNone = 0,
  kViewBox = 1,  // A box as large as the sprite.
  kCircle = 2,
  kBox = 3,
  kPolygon = 4,
};

// An area in the form that physics shapes take: the origin is its centre, relative to the body, and the
// size is half its extent.
inline Rect readArea(const Json& area) {
  return {area.asVec2(), Size{area["width"].asFloat(), area["height"].asFloat()} * 0.5f};
}

}  // namespace common
