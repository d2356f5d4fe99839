/*
 * Keeps one batch number per square cell, so that a query need not look at every earlier quad.
 * Areas that merely share a cell count as overlapping. Call reset() first, to size the grid.
 */
#include "platform/desktop/cover_grid.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kCellPixels = 16;

int cellOf(float pixel, int cellCount) {
  // Clamped as a float, before the cast, so a far-off edge cannot overflow the int.
  return pixel > 0 ? static_cast<int>(std::min(pixel / kCellPixels, cellCount - 1.f)) : 0;
}

}  // namespace

void CoverGrid::reset(Size pixels) {
  columns_ = static_cast<int>(pixels.width / kCellPixels) + 1;
  rows_ = static_cast<int>(pixels.height / kCellPixels) + 1;
  lastBatch_.assign(static_cast<size_t>(columns_) * rows_, 0);
}

CoverGrid::Cells CoverGrid::cellsOf(const Rect& area) const {
  return {cellOf(area.origin.x, columns_), cellOf(area.maxX(), columns_), cellOf(area.origin.y, rows_),
          cellOf(area.maxY(), rows_)};
}

size_t CoverGrid::lastBatchIn(const Rect& area) const {
  const Cells cells = cellsOf(area);
  size_t last = 0;
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
      last = std::max(last, lastBatch_[row * columns_ + column]);
  }
  return last;
}

// Overwrites without comparing, so the batch must not be lower than lastBatchIn() gives for the
// same area.
void CoverGrid::cover(const Rect& area, size_t batch) {
  const Cells cells = cellsOf(area);
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
      lastBatch_[row * columns_ + column] = batch;
  }
}

}  // namespace platform
