#pragma once

#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "support/bot/area.h"

class Zone;

namespace test {

inline constexpr float kUnreachable = std::numeric_limits<float>::infinity();

// Where in a room the hero's body fits, as a lattice of spots half a cell apart.
class FloorPlan {
 public:
  struct Solid {
    bool operator==(const Solid&) const = default;
    const zaldB2Node* node;
    Area area;
  };
  // What it costs, in points of walking, to pass through an area.
  struct Toll {
    Area area;
    float cost;
  };
  // A cost for every spot.
  using Field = std::vector<float>;

  // No target is further than this from the spot that it is touched from.
  static constexpr float kLastStep = 28;

  FloorPlan(const Zone& zone, std::vector<Solid> solids);

  const Zone& zone() const { return *zone_; }
  const std::vector<Solid>& solids() const { return solids_; }
  bool fits(Vec2 position, const zaldB2Node* ignored = nullptr) const;

  // Whether a few steps straight at the area would touch it.
  bool canTouchFrom(Vec2 position, const Area& area) const;

  // Calls back for each free spot within `margin` of the area's bounds.
  void forSpotsAround(const Area& area, float margin, const std::function<void(int, Vec2)>& visit) const;

  Field emptyField() const { return Field(free_.size(), kUnreachable); }
  // Spreads the costs that the field has to every spot that can be walked to from them.
  void spread(Field& field, std::span<const Toll> tolls = {}) const;
  Field distancesFrom(Vec2 position) const;
  // The cost between spots.
  float costAt(const Field& field, Vec2 position) const;
  // The least cost of a spot from which the area can be touched.
  float costToTouch(const Field& field, const Area& area) const;
  Vec2 costliestSpot(const Field& field) const;

 private:
  static constexpr float kSpacing = 16;

  Vec2 positionOf(int spot) const;
  void forSpotsBeside(Vec2 position, const std::function<void(int, Vec2)>& visit) const;

  const Zone* zone_;
  std::vector<Solid> solids_;
  Vec2 origin_;
  int columns_;
  int rows_;
  std::vector<char> free_;
};

}  // namespace test
