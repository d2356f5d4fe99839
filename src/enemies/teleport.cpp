/*
 * Hides and shows a node together with its physics body, moves both, and searches the current
 * zone's grid for free cells. Both searches turn down cells in doorways. Moving a node checks
 * nothing, so a caller has to pick a free spot first.
 */
#include "enemies/teleport.h"

#include "framework/b2_node.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "level/zone.h"

namespace AI {

void vanish(zaldB2Node& node, Vec2 flashOffset) {
  node.setVisible(false);
  node.setActiveB2Body(false);
  // The flash goes into the play zone, since children of a hidden node are not drawn.
  Play::addChildToPlayZone(
      zald::Effect::create(node.getBodyAreaCenter(), EffectId::kTeleport, &node, flashOffset));
}

void reappear(zaldB2Node& node) {
  node.setVisible(true);
  node.setActiveB2Body(true);
}

void placeAt(zaldB2Node& node, Vec2 position) {
  node.setPosition(position);
  node.setB2Position(position);
}

std::vector<GridCell> freeCellsAround(Vec2 point, int distance, int stride) {
  std::vector<GridCell> cells;
  const Zone* zone = Play::getPlayZone();
  if (!zone) return cells;

  const GridCell center = zone->positionToGridIdx(point);
  // The stride must be positive, or the loops never end, and it should divide twice the distance
  // to reach the far edges. For distance 2, stride 1 finds up to 16 cells and stride 2 up to 8.
  for (int dx = -distance; dx <= distance; dx += stride) {
    for (int dy = -distance; dy <= distance; dy += stride) {
      const GridCell cell{center.x + dx, center.y + dy};
      const bool isOnRing = std::max(std::abs(dx), std::abs(dy)) == distance;
      if (isOnRing && zone->isAvailableTileForGroundObject(cell) && !zone->isInDoorway(cell))
        cells.push_back(cell);
    }
  }
  return cells;
}

std::optional<Vec2> freeSpotNear(Vec2 point, MoveType moveType, std::array<int, 3> rows) {
  const Zone* zone = Play::getPlayZone();
  if (!zone) return std::nullopt;

  const GridCell center = zone->positionToGridIdx(point);
  const auto isFree = [&](GridCell cell) {
    return isFreeFor(moveType, *zone, cell) && !zone->isInDoorway(cell);
  };
  if (isFree(center)) return point;
  for (const int dy : rows) {
    for (const int dx : {-1, 0, 1}) {
      const GridCell cell{center.x + dx, center.y + dy};
      if (isFree(cell)) return zone->gridIdxToPosition(cell);
    }
  }
  return std::nullopt;
}

}  // namespace AI
