#pragma once

#include <optional>
#include <vector>

class WalkGrid;
struct GridCell;

namespace AI {

// The blackboard's "moveType".
enum class MoveType { kGround = 0, kFlying = 1 };

bool isFreeFor(MoveType moveType, const WalkGrid& grid, GridCell cell);

// The cells from the first step to the goal, or nothing when there is no way. A blocked goal gives way to
// the nearest free cell within two. The path never cuts a corner.
std::optional<std::vector<GridCell>> findPath(const WalkGrid& grid, MoveType moveType, GridCell start,
                                              GridCell goal);

}  // namespace AI
