#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/geometry.h"

// A cell of a zone's grid, counted from the bottom left.
struct GridCell {
  int x = 0;
  int y = 0;

  constexpr auto operator<=>(const GridCell&) const = default;
};
inline constexpr GridCell kNoCell{-1, -1};

// A grid is stored row by row from the top.
int gridIdxToLinearIdx(Size gridSize, GridCell cell);
int getMAxLinearIdx(Size gridSize);

// Where in a room one can walk or fly. Everything outside the grid is blocked.
class WalkGrid {
 public:
  enum class Terrain : std::uint8_t { kFloor, kPit, kBlocked };

  WalkGrid() = default;
  WalkGrid(Vec2 origin, Size cellSize, int columns, std::vector<Terrain> cells);

  // The world position of the room's bottom-left corner.
  Vec2 getOrigin() const { return origin_; }
  int getColumns() const { return columns_; }
  int getRows() const { return rows_; }
  Size getGridSize() const { return {static_cast<float>(columns_), static_cast<float>(rows_)}; }
  Size getTileSize() const { return cellSize_; }
  const std::vector<Terrain>& getGridData() const { return cells_; }

  bool isAvailableTileForGroundObject(GridCell cell) const { return terrainAt(cell) == Terrain::kFloor; }
  bool isAvailableTileForFlyObject(GridCell cell) const { return terrainAt(cell) != Terrain::kBlocked; }
  bool isAvailableTileForGroundObject(int linearIdx) const { return terrainAt(linearIdx) == Terrain::kFloor; }
  bool isAvailableTileForFlyObject(int linearIdx) const { return terrainAt(linearIdx) != Terrain::kBlocked; }

  // A door may shut a doorway off from the room, so nothing that has to be fought may turn up in one.
  // It runs from its gate, which stands between two cells, to the edge of the grid.
  void markDoorway(Vec2 gatePosition, Vec2 outwards);
  bool isInDoorway(GridCell cell) const { return doorways_.contains(cell); }

  GridCell positionToGridIdx(Vec2 position) const;
  // The cell's centre.
  Vec2 gridIdxToPosition(GridCell cell) const;
  // A walkable cell more than rangeX columns or rangeY rows away from the centre, or kNoCell.
  GridCell getRandomGridIdx(GridCell center, int rangeX, int rangeY) const;

 private:
  Terrain terrainAt(GridCell cell) const;
  Terrain terrainAt(int linearIdx) const;

  Vec2 origin_;
  Size cellSize_{1, 1};
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Terrain> cells_;
  std::set<GridCell> doorways_;
};
