#pragma once

#include <functional>

#include "framework/filters.h"
#include "platform/geometry.h"

class zaldB2Node;

namespace zald {

struct RayHit {
  zaldB2Node* node;  // May be null.
  Filter filter;
  bool sensor;
  Vec2 point;
  Vec2 normal;
};

// Reports every fixture between two points of the play's world, in no particular order, for as long as
// `report` returns true. A ray without length meets nothing.
void castRay(Vec2 from, Vec2 to, const std::function<bool(const RayHit&)>& report);

// Whether a fixture of group 0 that has one of these category bits lies between the points.
bool isRayBlocked(Vec2 from, Vec2 to, unsigned categoryBits);

}  // namespace zald
