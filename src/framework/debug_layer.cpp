/*
 * Redraws the physics world as lines on every update. The layer lends its pen to the world for one
 * DebugDraw call, and the world calls back with shapes, which the pen reduces to lines and circles
 * added to the layer itself. The layer only refers to the world, which must outlive its updates.
 */
#include "framework/debug_layer.h"

#include <box2d/b2_draw.h>
#include <box2d/b2_world.h>

#include "framework/b2_node.h"

namespace {

class Pen : public b2Draw {
 public:
  explicit Pen(LineNode& lines) : lines_(lines) {
    SetFlags(e_shapeBit | e_jointBit | e_aabbBit | e_pairBit | e_centerOfMassBit);
  }

  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override {
    // The remainder closes the outline: with four vertices, the last segment runs from 3 back to
    // 0.
    for (int i = 0; i < count; ++i) DrawSegment(vertices[i], vertices[(i + 1) % count], color);
  }
  // Solid shapes are drawn as outlines too, so the game stays visible beneath.
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override {
    DrawPolygon(vertices, count, color);
  }
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override {
    lines_.addCircle(toVec2(center), radius, toColor(color));
  }
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                       const b2Color& color) override {
    DrawCircle(center, radius, color);
    // The axis is a unit vector that turns with the body, so this radius shows a circle's
    // rotation.
    DrawSegment(center, center + radius * axis, color);
  }
  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
    lines_.addLine(toVec2(from), toVec2(to), toColor(color));
  }
  void DrawTransform(const b2Transform& transform) override {
    constexpr float kAxisLength = 4;
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
  }
  void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override {
    // The size is taken as a diameter: 5 gives a radius of 2.5.
    DrawCircle(point, size / 2, color);
  }

 private:
  static Color toColor(const b2Color& color) {
    // Nothing is clamped here, so shares must lie between 0 and 1.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255); };
    return {byte(color.r), byte(color.g), byte(color.b)};
  }

  LineNode& lines_;
};

}  // namespace

debugLayer* debugLayer::create(b2World* world) { return world ? makeNode<debugLayer>(*world) : nullptr; }

debugLayer::debugLayer(b2World& world) : world_(world), pen_(std::make_unique<Pen>(*this)) {}

// Defined here because deleting the pen needs the full b2Draw type, which the header only
// declares.
debugLayer::~debugLayer() = default;

void debugLayer::onEnter() {
  LineNode::onEnter();
  scheduleUpdate();
}

void debugLayer::onExit() {
  clear();
  LineNode::onExit();
}

void debugLayer::update(float) {
  clear();
  world_.SetDebugDraw(pen_.get());
  world_.DebugDraw();
  // The world must not keep a pointer to a pen that dies with the layer.
  world_.SetDebugDraw(nullptr);
}
