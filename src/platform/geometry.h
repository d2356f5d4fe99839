#pragma once

#include <cmath>
#include <cstdint>

// A point or a direction, in points. The y axis points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

  constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
  constexpr float lengthSquared() const { return dot(*this); }
  float length() const { return std::sqrt(lengthSquared()); }
  float distance(Vec2 other) const { return (other - *this).length(); }

  // The zero vector stays zero.
  Vec2 normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
  }

  // Turned counter-clockwise.
  Vec2 rotated(float radians) const {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
  }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr Vec2 toVec2() const { return {width, height}; }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr bool operator==(const Rect&) const = default;
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }
  constexpr bool contains(Vec2 point) const {
    return point.x >= origin.x && point.x <= maxX() && point.y >= origin.y && point.y <= maxY();
  }
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// An affine map. It is kept in doubles because rooms lie so far out that floats are 1/32 of a point
// apart there, which would show as seams and jitter once the camera's offset is taken off.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 point) const {
    return {static_cast<float>(a * point.x + c * point.y + tx),
            static_cast<float>(b * point.x + d * point.y + ty)};
  }

  // Applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  constexpr double determinant() const { return a * d - b * c; }

  // A map that flattens the plane has no inverse; it gives one that sends every point to the origin.
  constexpr Transform inverse() const {
    const double k = determinant() != 0 ? 1 / determinant() : 0;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
};
