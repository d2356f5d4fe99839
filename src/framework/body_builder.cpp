/*
 * Creates a Box2D body for a node and hangs fixtures on it. The constructor makes the body and
 * swaps it into the node; circle, box, polygon and area then check their measurements and end in
 * shape, which creates the fixture. If no body could be made, body_ stays null and shape returns
 * false, so callers can add fixtures without asking first.
 */
#include "framework/body_builder.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "framework/game_object_manager.h"
#include "framework/physics_world.h"
#include "platform/log.h"
#include "tables/monster_info.h"

b2Filter toB2(const Filter& filter) {
  b2Filter converted;
  converted.categoryBits = filter.category;
  converted.maskBits = filter.mask;
  converted.groupIndex = filter.group;
  return converted;
}

Filter filterOf(const b2Fixture& fixture) {
  const b2Filter& filter = fixture.GetFilterData();
  return {filter.categoryBits, filter.maskBits, filter.groupIndex};
}

namespace zald {
namespace {

// Box2D aborts on a polygon whose hull is flat.
bool spansAnArea(std::span<const Vec2> points) {
  // The cross product is twice the area of a triangle, so the limit amounts to an area of 0.05.
  constexpr float kLeastArea = 0.1f;
  for (const Vec2 second : points) {
    for (const Vec2 third : points) {
      // Both orders of each pair are tried, and swapping them flips the sign, so either winding
      // passes without an absolute value. Points on one line give 0 throughout, and an empty list
      // never reaches points[0].
      if ((second - points[0]).cross(third - points[0]) > kLeastArea) return true;
    }
  }
  return false;
}

}  // namespace

BodyBuilder::BodyBuilder(zaldB2Node& node, const BodyOptions& options) {
  PhysicsWorld* world = common::gameObjectManager::getB2World();
  if (!world) return;
  if (world->IsLocked()) {
    platform::logOnce("a body cannot be made inside the physics step");
    return;
  }

  b2BodyDef definition;
  definition.type = options.type;
  definition.position = toB2(node.getPosition());
  definition.angle = options.angle;
  definition.fixedRotation = options.fixedRotation;
  definition.allowSleep = options.allowSleep;
  definition.bullet = options.bullet;
  // A node already in the scene will not enter it again soon, so its body must start enabled.
  definition.enabled = options.active || node.isRunning();
  definition.linearDamping = options.linearDamping;
  definition.gravityScale = 0;
  // The pointer is stored as a zaldB2Node and must be cast back to exactly that type, since the
  // node's base classes can lie at different addresses.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&node);
  body_ = world->CreateBody(&definition);
  ensureMass(*body_);
  // The new body is in place before the old one is destroyed, so the node never points to a dead
  // body.
  common::gameObjectManager::destroyB2Body(std::exchange(node.body_, body_));
}

bool BodyBuilder::circle(Vec2 center, float radius, const FixtureOptions& options) {
  b2CircleShape circle;
  circle.m_p = toB2(center);
  circle.m_radius = radius;
  return radius > 0 && shape(circle, options);
}

bool BodyBuilder::box(Vec2 center, Size halfExtents, const FixtureOptions& options) {
  b2PolygonShape box;
  box.SetAsBox(halfExtents.width, halfExtents.height, toB2(center), 0);
  return halfExtents.width > b2_linearSlop && halfExtents.height > b2_linearSlop && shape(box, options);
}

bool BodyBuilder::polygon(std::span<const Vec2> points, const FixtureOptions& options) {
  // The size test also protects the fixed array below. Set builds the convex hull, so the order of
  // the points does not matter and dents are filled.
  if (points.size() > b2_maxPolygonVertices || !spansAnArea(points)) return false;
  b2Vec2 vertices[b2_maxPolygonVertices];
  for (size_t i = 0; i < points.size(); ++i) vertices[i] = toB2(points[i]);
  b2PolygonShape polygon;
  polygon.Set(vertices, static_cast<int>(points.size()));
  return shape(polygon, options);
}

bool BodyBuilder::area(common::eBodyShapeType shape, const Rect& area, Size viewContentSize,
                       const FixtureOptions& options) {
  using enum common::eBodyShapeType;
  // The view box ignores the area and halves the content size: 32 by 48 gives half extents of 16
  // and 24. A circle takes its radius from the width alone.
  switch (shape) {
    case kViewBox: return box({}, viewContentSize * 0.5f, options);
    case kCircle: return circle(area.origin, area.size.width, options);
    case kBox: return box(area.origin, area.size, options);
    default: return false;
  }
}

bool BodyBuilder::shape(const b2Shape& shape, const FixtureOptions& options) {
  if (!body_) return false;
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.filter = toB2(options.filter);
  definition.isSensor = options.sensor;
  definition.density = options.density;
  definition.friction = options.friction;
  definition.restitution = options.restitution;
  // CreateFixture copies the shape, so the callers' local shapes may go out of scope. Density
  // makes it recompute the mass, hence the check after it.
  body_->CreateFixture(&definition);
  ensureMass(*body_);
  return true;
}

// A positive mass from density is kept. The zero inertia means that off-centre forces do not turn
// the body. SetMassData is refused during a step, so call this outside one.
void ensureMass(b2Body& body) {
  const b2MassData unit{.mass = 1, .center = b2Vec2_zero, .I = 0};
  if (body.GetType() == b2_dynamicBody && body.GetMass() <= 0) body.SetMassData(&unit);
}

}  // namespace zald
