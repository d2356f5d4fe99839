#pragma once

#include <algorithm>
#include <optional>

#include "framework/filters.h"
#include "platform/geometry.h"

class zaldB2Node;

namespace test {

inline constexpr float kHeroRadius = 9;

// A box with rounded edges, which stands for circles too.
struct Area {
  Vec2 nearestTo(Vec2 point) const {
    return {std::clamp(point.x, center.x - half.x, center.x + half.x),
            std::clamp(point.y, center.y - half.y, center.y + half.y)};
  }
  float gapTo(Vec2 point) const {
    const float across = std::abs(point.x - center.x) - half.x;
    const float up = std::abs(point.y - center.y) - half.y;
    return (across > 0 && up > 0 ? std::sqrt(across * across + up * up) : across > up ? across : up) - radius;
  }
  Vec2 extent() const { return half + Vec2{radius, radius}; }
  bool operator==(const Area&) const = default;

  Vec2 center;
  Vec2 half;
  float radius = 0;
};

enum class Fixture { kSolid, kSensor, kAny };

// Where the node would meet a body with that filter, whether or not its own body is switched on.
std::optional<Area> areaOf(const zaldB2Node& node, const Filter& metBy, Fixture kind = Fixture::kAny);

}  // namespace test
