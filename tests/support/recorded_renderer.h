#pragma once

#include <vector>

#include "platform/graphics.h"
#include "platform/node.h"

namespace test {

// What a node and its children draw, from back to front.
inline std::vector<platform::Quad> quadsOf(const Node& node) {
  struct RecordedRenderer : platform::Renderer {
    void draw(const platform::Quad& quad) override { quads.push_back(quad); }

    std::vector<platform::Quad> quads;
  } renderer;
  node.drawTree(renderer, {});
  return renderer.quads;
}

// Just enough of a PNG file for the headless display, which reads only the size.
inline std::string fakePicture(unsigned char width, unsigned char height) {
  std::string png = "\x89PNG" + std::string(20, '\0');
  png[19] = static_cast<char>(width);
  png[23] = static_cast<char>(height);
  return png;
}

}  // namespace test
