#pragma once

#include "platform/node.h"

// A rectangle of one colour. It is placed by its lower-left corner, yet scales about its centre.
class ColorLayer : public Node {
 public:
  // Of the window's size until it is given another.
  explicit ColorLayer(Color color, std::uint8_t opacity = 255);

  Transform getTransform() const override;

 protected:
  void draw(platform::Renderer& renderer, const Transform& toScreen) const override;
};
