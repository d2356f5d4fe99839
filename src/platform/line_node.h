#pragma once

#include <span>

#include "platform/node.h"

// Draws the lines it has been given, one point wide, until it is cleared.
class LineNode : public Node {
 public:
  void addLine(Vec2 from, Vec2 to, Color color, std::uint8_t opacity = 255);
  // A closed outline.
  void addPolygon(std::span<const Vec2> points, Color color, std::uint8_t opacity = 255);
  void addCircle(Vec2 center, float radius, Color color, std::uint8_t opacity = 255);
  void clear() { lines_.clear(); }
  bool isEmpty() const { return lines_.empty(); }

 protected:
  void draw(platform::Renderer& renderer, const Transform& toScreen) const override;

 private:
  struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
    std::uint8_t opacity;
  };

  std::vector<Line> lines_;
};
