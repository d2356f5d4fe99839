/*
 * Casts a ray ahead of a moving body and mirrors its heading in the closest obstacle it meets.
 */
#include "bosses/ray_bounce.h"

#include "framework/b2_node.h"
#include "framework/ray.h"

namespace AI {

std::optional<Vec2> bounceAhead(const zaldB2Node& mover, Vec2 heading, ObstacleTest isObstacle) {
  constexpr float kMargin = 3;
  const Vec2 from = mover.getBodyAreaCenter();
  const Vec2 ray = heading * (mover.getBodyAreaSize().toVec2().length() + kMargin);

  std::optional<Vec2> bounced;
  float nearest = INFINITY;
  zald::castRay(from, from + ray, [&](const zald::RayHit& hit) {
    const float distance = hit.point.distance(mover.getB2Position());
    // Keeps the closest hit so far, so the hits may come in any order.
    if (hit.filter.group == 0 && isObstacle(hit.filter) && distance < nearest) {
      nearest = distance;
      // Turns round the part along the normal: heading (1, 0) against normal (-1, 0) gives (-1,
      // 0).
      bounced = (ray - hit.normal * (2 * ray.dot(hit.normal))).normalized();
    }
    return true;
  });
  return bounced;
}

}  // namespace AI
