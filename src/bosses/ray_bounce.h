#pragma once

#include <optional>

#include "framework/filters.h"
#include "platform/geometry.h"

class zaldB2Node;

namespace AI {

using ObstacleTest = bool (*)(const Filter&);

inline bool stopsFlyers(const Filter& filter) { return filter.category & FilterBit::kStopsFlyers; }

// Feels along a unit heading to just beyond the corners of the mover's body. Gives the heading mirrored in
// the nearest obstacle there, or nothing if the way is free.
std::optional<Vec2> bounceAhead(const zaldB2Node& mover, Vec2 heading, ObstacleTest isObstacle = stopsFlyers);

}  // namespace AI
