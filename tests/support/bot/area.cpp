/*
 * Turns the first fixture of a node's body that suits the asked kind and filter into a box or
 * circle placed by the node's position; fixtures after it are not looked at.
 */
#include "support/bot/area.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "framework/b2_node.h"
#include "framework/body_builder.h"

namespace test {

std::optional<Area> areaOf(const zaldB2Node& node, const Filter& metBy, Fixture kind) {
  const b2Body* body = node.getBody();
  if (!body) return std::nullopt;
  for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (kind != Fixture::kAny && fixture->IsSensor() != (kind == Fixture::kSensor)) continue;
    if (!filterOf(*fixture).accepts(metBy)) continue;
    b2AABB bounds;
    // This transform has the body's rotation but no translation, which the node's position
    // supplies below.
    fixture->GetShape()->ComputeAABB(&bounds, {b2Vec2_zero, body->GetTransform().q}, 0);
    const Vec2 center = node.getPosition() + toVec2(bounds.GetCenter());
    const Vec2 half = toVec2(bounds.GetExtents());
    // A circle with extents of 9 by 9 becomes a point with radius 9.
    return fixture->GetType() == b2Shape::e_circle ? Area{center, {}, half.x} : Area{center, half};
  }
  return std::nullopt;
}

}  // namespace test
