/*
 * Turns the wall lines drawn in a map into Box2D edges. Each polyline is first cut down to the
 * points where it turns, then each pair of neighbouring corners becomes one edge with the filter
 * that the line's type calls for. A map without such lines gets a rectangle of its own size.
 */
#include "level/walls.h"

#include <box2d/b2_edge_shape.h>

#include "framework/body_builder.h"
#include "platform/tmx.h"

namespace zald {
namespace {

enum class WallKind { kStopsWalkers = 1, kStopsFlyers = 2 };

Filter filterOf(const MapObject& wall) {
  switch (static_cast<WallKind>(wall.getInt("type"))) {
    case WallKind::kStopsWalkers: return Filters::kLowWall;
    case WallKind::kStopsFlyers: return Filters::kHighWall;
    default: return Filters::kPlainWall;
  }
}

bool continuesStraight(Vec2 from, Vec2 through, Vec2 to) {
  // The cross product is 0 when both stretches lie on one line, and the dot product rules out a
  // line that doubles back. From (0, 0) through (10, 0), going on to (20, 0) gives a dot product
  // of 100, turning back to (5, 0) gives -50.
  return (through - from).cross(to - through) == 0 && (through - from).dot(to - through) > 0;
}

// Only where the line turns: a box sliding along a wall would catch on a joint in a straight stretch.
std::vector<Vec2> cornersOf(const MapObject& wall) {
  std::vector<Vec2> corners;
  for (const Vec2 point : wall.polyline) {
    // Whole coordinates let continuesStraight compare with exactly 0.
    const Vec2 next{std::trunc(point.x), -std::trunc(point.y)};
    // A repeated point would make an edge without length and hide a straight joint.
    if (!corners.empty() && next == corners.back()) continue;
    if (corners.size() >= 2 && continuesStraight(corners.end()[-2], corners.back(), next)) corners.pop_back();
    corners.push_back(next);
  }
  const bool isRing = corners.size() > 3 && corners.front() == corners.back();
  // The point where a ring closes can be a joint too. A square drawn from (5, 0), the middle of a
  // side, loses that point and then starts and ends at (0, 0).
  if (isRing && continuesStraight(corners.end()[-2], corners[0], corners[1])) {
    corners.pop_back();
    corners.front() = corners.back();
  }
  return corners;
}

// Edges rather than a chain, which Box2D makes solid from one side only.
void addWall(BodyBuilder& body, Vec2 start, const std::vector<Vec2>& corners, Filter filter) {
  for (size_t i = 1; i < corners.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(toB2(start + corners[i - 1]), toB2(start + corners[i]));
    body.shape(edge, {.filter = filter, .friction = 0});
  }
}

}  // namespace

CollideObject::CollideObject(Vec2 origin, const tmx::Map& map) {
  setPosition(origin);
  setTag(gameNodeTag::OBJECT);
  initPhysics(map);
}

void CollideObject::initPhysics(const tmx::Map& map) {
  if (!initPhysicsCustom(map)) initPhysicsBasic(map);
}

bool CollideObject::initPhysicsCustom(const tmx::Map& map) {
  const tmx::ObjectGroup* walls = map.findObjectGroup("col");
  if (!walls || walls->objects.empty()) return false;

  BodyBuilder body(*this, {.type = b2_staticBody});
  for (const MapObject& wall : walls->objects)
    addWall(body, wall.getPosition(), cornersOf(wall), filterOf(wall));
  return true;
}

void CollideObject::initPhysicsBasic(const tmx::Map& map) {
  const auto [width, height] = map.getSize();
  BodyBuilder body(*this, {.type = b2_staticBody});
  addWall(body, {}, {{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}}, Filters::kMapBorder);
}

}  // namespace zald
