/*
 * Finds a way over the walk grid with an A* search. findPath first settles on a goal the mover can
 * stand on, then spreads out from the start, taking the most promising open cell each time, and
 * finally walks the parent links back from the goal. What counts as free depends on the move type.
 */
#include "behaviour/a_star.h"

#include <algorithm>
#include <map>
#include <set>

#include "level/walk_grid.h"

namespace AI {
namespace {

// A diagonal step is the cheaper one, which makes chasers slant across a room.
constexpr float kStraightCost = 1.4f;
constexpr float kDiagonalCost = 1;
constexpr int kGoalReach = 2;

// A diagonal step costs 1 but can shorten this distance by 2, so the estimate pulls the search
// towards the goal and the path need not be the cheapest.
int manhattan(GridCell a, GridCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

struct Mover {
  bool canEnter(GridCell cell) const { return isFreeFor(type, grid, cell); }

  // Looks at the 5 by 5 cells around the goal. A free goal wins with distance 0; among equals the
  // first one found stays.
  std::optional<GridCell> nearestFreeCell(GridCell goal) const {
    std::optional<GridCell> nearest;
    for (int x = goal.x - kGoalReach; x <= goal.x + kGoalReach; ++x) {
      for (int y = goal.y - kGoalReach; y <= goal.y + kGoalReach; ++y) {
        const GridCell cell{x, y};
        if (canEnter(cell) && (!nearest || manhattan(cell, goal) < manhattan(*nearest, goal))) nearest = cell;
      }
    }
    return nearest;
  }

  const WalkGrid& grid;
  MoveType type;
};

}  // namespace

// A move type other than the two has no free cells, so findPath gives nothing for it.
bool isFreeFor(MoveType moveType, const WalkGrid& grid, GridCell cell) {
  if (moveType == MoveType::kGround) return grid.isAvailableTileForGroundObject(cell);
  return moveType == MoveType::kFlying && grid.isAvailableTileForFlyObject(cell);
}

std::optional<std::vector<GridCell>> findPath(const WalkGrid& grid, MoveType moveType, GridCell start,
                                              GridCell wanted) {
  struct Record {
    float cost;
    GridCell parent;
  };

  const Mover mover{grid, moveType};
  const std::optional<GridCell> goal = mover.nearestFreeCell(wanted);
  if (!goal) return std::nullopt;

  // A record, once made, is never improved.
  std::map<GridCell, Record> seen{{start, {0, kNoCell}}};
  // Sorted by cost so far plus estimate, so the first entry is the next to explore.
  std::set<std::pair<float, GridCell>> open;
  GridCell current = start;
  while (current != *goal) {
    const float costSoFar = seen[current].cost;
    for (int y = current.y - 1; y <= current.y + 1; ++y) {
      for (int x = current.x - 1; x <= current.x + 1; ++x) {
        const GridCell next{x, y};
        const bool isDiagonal = x != current.x && y != current.y;
        if (!mover.canEnter(next)) continue;
        // A diagonal step needs both cells beside it free, or the mover would clip a corner.
        if (isDiagonal && !(mover.canEnter({current.x, y}) && mover.canEnter({x, current.y}))) continue;
        const float cost = costSoFar + (isDiagonal ? kDiagonalCost : kStraightCost);
        if (seen.try_emplace(next, Record{cost, current}).second)
          open.emplace(cost + manhattan(next, *goal), next);
      }
    }
    if (open.empty()) return std::nullopt;
    current = open.extract(open.begin()).value().second;
  }

  std::vector<GridCell> path;
  // The start is left out. When start and goal are the same cell, the path is empty but still
  // counts as found.
  for (; current != start; current = seen[current].parent) path.push_back(current);
  std::ranges::reverse(path);
  return path;
}

}  // namespace AI
