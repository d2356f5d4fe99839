#pragma once

#include <span>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "framework/b2_node.h"

namespace common {
enum class eBodyShapeType;
}

b2Filter toB2(const Filter& filter);
Filter filterOf(const b2Fixture& fixture);

namespace zald {

struct BodyOptions {
  b2BodyType type = b2_dynamicBody;
  bool fixedRotation = true;
  bool allowSleep = true;
  bool bullet = false;
  // A node's body is switched on when the node enters the scene.
  bool active = false;
  float angle = 0;
  float linearDamping = 0;
};

struct FixtureOptions {
  Filter filter;
  bool sensor = false;
  float density = 0;
  float friction = 0.2f;
  float restitution = 0;
};

// Gives a node a body at its position, in place of any it had, and then fixtures relative to the body:
//   BodyBuilder(node, {.type = b2_staticBody}).circle({}, 8, {.filter = Filters::kGateArea, .sensor = true});
// Without a world nothing is built. A shape with no area gives no fixture, and false.
class BodyBuilder {
 public:
  explicit BodyBuilder(zaldB2Node& node, const BodyOptions& options = {});

  bool circle(Vec2 center, float radius, const FixtureOptions& options);
  bool box(Vec2 center, Size halfExtents, const FixtureOptions& options);
  // Three to eight points.
  bool polygon(std::span<const Vec2> points, const FixtureOptions& options);
  // A record's area: its origin is the centre and its size holds half extents.
  bool area(common::eBodyShapeType shape, const Rect& area, Size viewContentSize,
            const FixtureOptions& options);
  bool shape(const b2Shape& shape, const FixtureOptions& options);

 private:
  b2Body* body_ = nullptr;
};

// Box2D gives a dynamic body without density a mass of 0, and a force scaled by that would never move it.
void ensureMass(b2Body& body);

}  // namespace zald
