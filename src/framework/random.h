#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace common {

// Angles, and the gameplay rolls, which all come from one shared engine.
class ZaldMath {
 public:
  static constexpr float getPI() { return 3.1415927f; }
  static constexpr float get2PI() { return getPI() + getPI(); }
  static constexpr float getMaxRadian() { return get2PI(); }
  static constexpr float getRadian_withRate(float rate) { return get2PI() * rate; }
  static constexpr float convertDegreeToRadian(float degrees) { return degrees * (getPI() / 180); }
  static constexpr float convertRadianToDegree(float radians) { return radians * (180 / getPI()); }

  // Both ends included.
  static int getRandom_Int(int min, int max);
  static bool getRandom_Bool();
  static float getRandom_Float(float a, float b);
  static float getRandomRadian_withRate(float minRate, float maxRate);
  static float getRandomRadian_ZeroTo2PI();
};

// Bullets, weapons, views and touch input measure angles in degrees clockwise from up.
Vec2 directionOfAngle(float degrees);
// From 0 up to 360.
float angleOfDirection(Vec2 direction);

// The next roll seeds the shared engine from the host's entropy. The application does this as it starts.
void resetRandomEngine();

// An engine of its own, seeded from the host's entropy, for draws that leave the shared sequence alone:
// `FreshRandom().nextInt(0, 9)`.
class FreshRandom {
 public:
  FreshRandom();

  // Both ends included.
  int nextInt(int min, int max);
  // From min up to, but not including, max.
  float nextFloat(float min, float max);
  // The same in double precision, from two draws.
  double nextDouble(double min, double max);

  // Any element of a list that is not empty.
  template <class List>
  auto pick(const List& list) {
    return list[nextInt(0, static_cast<int>(list.size()) - 1)];
  }

 private:
  std::uint32_t next();

  std::uint32_t state_;
};

// A uniform index below `count` from a freshly seeded Mersenne twister, for the draw-and-remove lists.
size_t drawFreshIndex(size_t count);

// Takes any element out of a list that is not empty.
template <class T>
T drawAndRemove(std::vector<T>& list) {
  const auto chosen = list.begin() + drawFreshIndex(list.size());
  T element = std::move(*chosen);
  list.erase(chosen);
  return element;
}

}  // namespace common
