/*
 * Stores line segments in local coordinates and draws each as a thin quad. Polygons and circles
 * are broken down into such segments when they are added.
 */
#include "platform/line_node.h"

#include <numbers>

#include "platform/graphics.h"

void LineNode::addLine(Vec2 from, Vec2 to, Color color, std::uint8_t opacity) {
  lines_.push_back({from, to, color, opacity});
}

void LineNode::addPolygon(std::span<const Vec2> points, Color color, std::uint8_t opacity) {
  // The modulo joins the last point to the first. With no points the loop body, and so the
  // division by zero, is never reached.
  for (size_t i = 0; i < points.size(); ++i)
    addLine(points[i], points[(i + 1) % points.size()], color, opacity);
}

void LineNode::addCircle(Vec2 center, float radius, Color color, std::uint8_t opacity) {
  std::array<Vec2, 16> points;
  const float step = 2 * std::numbers::pi_v<float> / points.size();
  for (size_t i = 0; i < points.size(); ++i) points[i] = center + Vec2{radius, 0}.rotated(step * i);
  addPolygon(points, color, opacity);
}

void LineNode::draw(platform::Renderer& renderer, const Transform& toScreen) const {
  for (const Line& line : lines_) {
    const Vec2 from = toScreen.apply(line.from);
    const Vec2 to = toScreen.apply(line.to);
    // Half a unit at right angles to the line, taken after the transform so that scaling the node
    // does not thicken it. A line from (0, 0) to (10, 0) gives (0, 0.5).
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x}.normalized() / 2;
    renderer.draw({.corners = {from - side, to - side, to + side, from + side},
                   .color = line.color,
                   .opacity = line.opacity});
  }
}
