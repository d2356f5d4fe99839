/*
 * Turns world positions into cells and back, and looks up terrain in a flat list. Cells count rows
 * from the bottom while the list starts with the top row, so a lookup by cell has to flip the row
 * first. Doorways are kept apart from the terrain: a marked cell stays walkable, but the random
 * pick passes it over.
 */
#include "level/walk_grid.h"

#include "framework/random.h"

int gridIdxToLinearIdx(Size gridSize, GridCell cell) {
  // In a grid 4 wide and 3 high, cell (1, 0) gives (3 - 1 - 0) * 4 + 1 = 9, in the last row
  // stored.
  return (static_cast<int>(gridSize.height) - 1 - cell.y) * static_cast<int>(gridSize.width) + cell.x;
}

int getMAxLinearIdx(Size gridSize) {
  return static_cast<int>(gridSize.width) * static_cast<int>(gridSize.height) - 1;
}

// The row count follows from the list, so columns must not be 0.
WalkGrid::WalkGrid(Vec2 origin, Size cellSize, int columns, std::vector<Terrain> cells)
    : origin_(origin),
      cellSize_(cellSize),
      columns_(columns),
      rows_(static_cast<int>(cells.size()) / columns),
      cells_(std::move(cells)) {}

WalkGrid::Terrain WalkGrid::terrainAt(GridCell cell) const {
  if (cell.x < 0 || cell.x >= columns_ || cell.y < 0 || cell.y >= rows_) return Terrain::kBlocked;
  return cells_[gridIdxToLinearIdx(getGridSize(), cell)];
}

WalkGrid::Terrain WalkGrid::terrainAt(int linearIdx) const {
  return linearIdx < 0 || linearIdx > getMAxLinearIdx(getGridSize()) ? Terrain::kBlocked : cells_[linearIdx];
}

void WalkGrid::markDoorway(Vec2 gatePosition, Vec2 outwards) {
  const Vec2 step{outwards.x * cellSize_.width, outwards.y * cellSize_.height};
  const Rect bounds{origin_, {cellSize_.width * columns_, cellSize_.height * rows_}};
  for (const float side : {-0.5f, 0.5f}) {
    // Swapping the components turns the step sideways. With 20 by 20 cells, a gate at (100, 200)
    // that faces up marks cells from (90, 200) and from (110, 200).
    Vec2 at = gatePosition + Vec2{step.y, step.x} * side;
    // Counted, since a gate may point nowhere.
    for (int left = columns_ + rows_; left > 0 && bounds.contains(at); --left, at += step)
      doorways_.insert(positionToGridIdx(at));
  }
}

GridCell WalkGrid::positionToGridIdx(Vec2 position) const {
  const Vec2 local = position - origin_;
  return {static_cast<int>(local.x / cellSize_.width), static_cast<int>(local.y / cellSize_.height)};
}

Vec2 WalkGrid::gridIdxToPosition(GridCell cell) const {
  return origin_ + Vec2{cellSize_.width * cell.x, cellSize_.height * cell.y} + cellSize_.center();
}

GridCell WalkGrid::getRandomGridIdx(GridCell center, int rangeX, int rangeY) const {
  // Scans the whole grid from a random cell and wraps round, so a fitting cell is found if there
  // is one.
  common::FreshRandom random;
  const GridCell start{random.nextInt(0, columns_), random.nextInt(0, rows_)};
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const GridCell cell{(start.x + column) % columns_, (start.y + row) % rows_};
      const bool isAway = std::abs(center.x - cell.x) > rangeX || std::abs(center.y - cell.y) > rangeY;
      if (isAway && isAvailableTileForGroundObject(cell) && !isInDoorway(cell)) return cell;
    }
  }
  return kNoCell;
}
