/*
 * Lays a grid of spots over a room, marks those where the hero fits, and works out what it costs
 * to walk between them. The constructor fills free_ from the tiles and solids. spread() takes a
 * field with a few starting costs and carries them on from spot to spot, adding tolls on the way.
 * The remaining methods lead from loose positions and areas to nearby free spots, to start a field
 * or to read one.
 */
#include "support/bot/floor_plan.h"

#include <numbers>

#include "level/zone.h"

namespace test {
namespace {

// A little less than the hero, who rests against walls.
constexpr float kClearance = kHeroRadius - 0.5f;

}  // namespace

FloorPlan::FloorPlan(const Zone& zone, std::vector<Solid> solids)
    : zone_(&zone),
      solids_(std::move(solids)),
      origin_(zone.getOrigin()),
      columns_(static_cast<int>(zone.getColumns() * zone.getTileSize().width / kSpacing) + 1),
      rows_(static_cast<int>(zone.getRows() * zone.getTileSize().height / kSpacing) + 1),
      free_(columns_ * rows_) {
  // The outermost spots stay blocked, so every free one has all its neighbours.
  for (int y = 1; y < rows_ - 1; ++y) {
    for (int x = 1; x < columns_ - 1; ++x) free_[y * columns_ + x] = fits(positionOf(y * columns_ + x));
  }
}

// Undoes y * columns_ + x: with 20 columns, spot 43 is at x 3, y 2.
Vec2 FloorPlan::positionOf(int spot) const {
  return origin_ + Vec2{static_cast<float>(spot % columns_), static_cast<float>(spot / columns_)} * kSpacing;
}

bool FloorPlan::fits(Vec2 position, const zaldB2Node* ignored) const {
  const Size tile = zone_->getTileSize();
  const Area cellShape{.half = tile.center()};
  const GridCell low = zone_->positionToGridIdx(position - Vec2{kClearance, kClearance});
  const GridCell high = zone_->positionToGridIdx(position + Vec2{kClearance, kClearance});
  // Beyond a doorway the room simply ends.
  for (int y = std::max(low.y, 0); y <= std::min(high.y, zone_->getRows() - 1); ++y) {
    for (int x = std::max(low.x, 0); x <= std::min(high.x, zone_->getColumns() - 1); ++x) {
      if (zone_->isAvailableTileForGroundObject({x, y})) continue;
      // The cell's box lies about zero, so the position is taken relative to the cell. A gap of
      // exactly the clearance still fits.
      if (cellShape.gapTo(position - zone_->gridIdxToPosition({x, y})) < kClearance) return false;
    }
  }
  for (const Solid& solid : solids_) {
    if (solid.node != ignored && solid.area.gapTo(position) < kClearance) return false;
  }
  return true;
}

bool FloorPlan::canTouchFrom(Vec2 position, const Area& area) const {
  const float gap = area.gapTo(position);
  // Near enough he touches already, and from kLastStep on he is too far. In between he must fit
  // where he would just touch: with a gap of 12 that is 3 closer.
  if (gap <= kHeroRadius || gap >= kLastStep) return gap < kLastStep;
  return fits(position + (area.nearestTo(position) - position).normalized() * (gap - kHeroRadius));
}

// Visits the free spots in the box about the area, corners included, so a visitor that needs the
// true distance has to measure it.
void FloorPlan::forSpotsAround(const Area& area, float margin,
                               const std::function<void(int, Vec2)>& visit) const {
  const Vec2 reach = area.extent() + Vec2{margin, margin};
  const Vec2 low = (area.center - reach - origin_) / kSpacing;
  const Vec2 high = (area.center + reach - origin_) / kSpacing;
  for (int y = std::max(static_cast<int>(std::ceil(low.y)), 0); y <= high.y && y < rows_; ++y) {
    for (int x = std::max(static_cast<int>(std::ceil(low.x)), 0); x <= high.x && x < columns_; ++x) {
      if (const int spot = y * columns_ + x; free_[spot]) visit(spot, positionOf(spot));
    }
  }
}

// The next ring stands in when there is none, as under a chest that has come down on the hero.
void FloorPlan::forSpotsBeside(Vec2 position, const std::function<void(int, Vec2)>& visit) const {
  bool found = false;
  forSpotsAround({position}, kSpacing, [&](int spot, Vec2 at) {
    found = true;
    visit(spot, at);
  });
  // If this ring is empty too, nothing is visited: a field stays unreachable throughout, and
  // costAt() gives kUnreachable.
  if (!found) forSpotsAround({position}, 2 * kSpacing, visit);
}

// Spots that have a cost on entry are the starts, and the rest must be kUnreachable. The starts
// must be free: no free spot lies on the edge, so the steps below stay within the grid.
void FloorPlan::spread(Field& field, std::span<const Toll> tolls) const {
  Field tollAt(field.size());
  for (const Toll& toll : tolls) {
    // Tolls add up where their areas overlap.
    forSpotsAround(toll.area, kHeroRadius + 2, [&](int spot, Vec2) { tollAt[spot] += toll.cost; });
  }

  // Without tolls a plain queue visits nearly every spot just once, and is far cheaper than a heap.
  std::vector<int> open;
  for (int spot = 0; spot < std::ssize(field); ++spot) {
    if (field[spot] == kUnreachable) continue;
    // A start pays the toll of its own spot as well.
    field[spot] += tollAt[spot];
    open.push_back(spot);
  }
  float* cost = field.data();
  const float* toll = tollAt.data();
  const char* free = free_.data();
  for (size_t next = 0; next < open.size(); ++next) {
    const int from = open[next];
    for (int across = -1; across <= 1; ++across) {
      for (int up = -columns_; up <= columns_; up += columns_) {
        const int to = from + across + up;
        // A diagonal step needs both spots beside it free, or he would cut the corner of a wall.
        if (!free[to] || !free[from + across] || !free[from + up]) continue;
        const float viaHere =
            cost[from] + toll[to] + kSpacing * (across && up ? std::numbers::sqrt2_v<float> : 1);
        // Gains of less than half a unit are dropped to keep the queue short: 30 stays when 29.7
        // is offered, but gives way to 29.5. So a cost can lie slightly above the least.
        if (viaHere > cost[to] - 0.5f) continue;
        cost[to] = viaHere;
        open.push_back(to);
      }
    }
  }
}

FloorPlan::Field FloorPlan::distancesFrom(Vec2 position) const {
  Field field = emptyField();
  // The first stretch, from the position to the grid, counts as a straight line.
  forSpotsBeside(position, [&](int spot, Vec2 at) { field[spot] = at.distance(position); });
  spread(field);
  return field;
}

float FloorPlan::costAt(const Field& field, Vec2 position) const {
  float least = kUnreachable;
  forSpotsBeside(position,
                 [&](int spot, Vec2 at) { least = std::min(least, field[spot] + at.distance(position)); });
  return least;
}

float FloorPlan::costToTouch(const Field& field, const Area& area) const {
  float least = kUnreachable;
  forSpotsAround(area, kLastStep, [&](int spot, Vec2 at) {
    // Inside the area the gap is negative and would make the touch too cheap, so it counts as 0.
    if (canTouchFrom(at, area)) least = std::min(least, field[spot] + std::max(area.gapTo(at), 0.f));
  });
  return least;
}

Vec2 FloorPlan::costliestSpot(const Field& field) const {
  // Spots out of reach would otherwise win as the costliest. If no spot is reachable, the first
  // one is returned, the corner at origin_.
  const auto reachableCost = [](float cost) { return cost == kUnreachable ? -1 : cost; };
  return positionOf(static_cast<int>(std::ranges::max_element(field, {}, reachableCost) - field.begin()));
}

}  // namespace test
