/*
 * Draws a node as one untextured quad that starts out as large as the window. The transform and
 * the quad both follow the current content size, so a resized layer needs no other update.
 */
#include "platform/color_layer.h"

#include "platform/director.h"
#include "platform/graphics.h"

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
  setColor(color);
  Node::setOpacity(opacity);
  setAnchorPoint({0.5f, 0.5f});
  Node::setContentSize(director().getWinSize());
}

Transform ColorLayer::getTransform() const {
  const Size size = getContentSize();
  const Vec2 anchor = getAnchorPoint();
  // With the centre anchor, a 480 x 320 layer is shifted by 240 and 160.
  return Transform{.tx = anchor.x * size.width, .ty = anchor.y * size.height} * Node::getTransform();
}

void ColorLayer::draw(platform::Renderer& renderer, const Transform& toScreen) const {
  // The layer's own opacity: a subclass may answer getOpacity() for its children instead.
  const std::uint8_t opacity = Node::getOpacity();
  if (opacity == 0) return;
  renderer.draw({.corners = platform::cornersOf({{}, getContentSize()}, toScreen),
                 .color = getColor(),
                 .opacity = opacity});
}
