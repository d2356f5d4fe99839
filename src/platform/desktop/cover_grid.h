#pragma once

#include <vector>

#include "platform/geometry.h"

namespace platform {

// Knows, for each small square of a frame, the last batch of quads that draws on it.
class CoverGrid {
 public:
  void reset(Size pixels);
  // The area is in pixels, and may stick out of the frame.
  size_t lastBatchIn(const Rect& area) const;
  void cover(const Rect& area, size_t batch);

 private:
  // The last column and row are inside.
  struct Cells {
    int firstColumn, lastColumn, firstRow, lastRow;
  };

  Cells cellsOf(const Rect& area) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<size_t> lastBatch_;
};

}  // namespace platform
