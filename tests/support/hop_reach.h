#pragma once

#include <cmath>

namespace test {

// The farthest that a dropped item slides from where it was dropped. It never outruns its top speed of
// 50 while its picture is in the air: 0.5 s rising (from 80 a second, slowed by 160), then the fall
// back from 20 high, ever faster by 400 a second; the world runs 1.1 times the frame's time. A frame
// of a slow machine is to spare.
inline float hopReach() {
  constexpr float kTopSpeed = 50;
  constexpr float kRiseSeconds = 80.0f / 160;
  constexpr float kHeight = 80 * kRiseSeconds / 2;
  constexpr float kSpareFrame = 1.0f / 30;
  constexpr float kWorldPace = 1.1f;
  const float fallSeconds = std::sqrt(2 * kHeight / 400);
  return kTopSpeed * (kRiseSeconds + fallSeconds + kSpareFrame) * kWorldPace;
}

}  // namespace test
