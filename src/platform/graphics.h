#pragma once

#include <array>

#include "platform/geometry.h"

namespace platform {

class Texture {
 public:
  enum class Filter { kLinear, kNearest };

  explicit Texture(Size size) : size_(size) {}
  virtual ~Texture() = default;

  Size getSize() const { return size_; }
  Filter getFilter() const { return filter_; }
  void setFilter(Filter filter) { filter_ = filter; }

 private:
  Size size_;
  Filter filter_ = Filter::kLinear;
};

// A fragment shader that reads the vec4 "v_additiveColor".
class Shader {
 public:
  virtual ~Shader() = default;
};

struct Quad {
  // Bottom left, bottom right, top right and top left of the picture, in design points on the screen.
  std::array<Vec2, 4> corners;
  const Texture* texture = nullptr;  // None fills the quad with its colour.
  Rect source;                       // In texels, from the texture's top left.
  Color color = kWhite;
  std::uint8_t opacity = 255;
  const Shader* shader = nullptr;
  std::array<float, 4> additiveColor{};
};

constexpr std::array<Vec2, 4> cornersOf(const Rect& rect, const Transform& transform) {
  return {transform.apply(rect.origin), transform.apply({rect.maxX(), rect.origin.y}),
          transform.apply({rect.maxX(), rect.maxY()}), transform.apply({rect.origin.x, rect.maxY()})};
}

// Takes one frame's shapes, from back to front.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const Quad& quad) = 0;
};

}  // namespace platform
