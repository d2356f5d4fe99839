/*
 * Supplies random numbers from two kinds of source, and converts between angles and directions.
 * ZaldMath's rolls advance one shared engine, so the number and order of rolls decide what later
 * ones give. FreshRandom and drawFreshIndex seed their own generators and leave that sequence
 * untouched.
 */
#include "framework/random.h"

#include <optional>

#include "framework/random_engine.h"
#include "platform/host.h"

namespace common {
namespace {

constexpr std::uint32_t kLcgMultiplier = 16807;
constexpr std::uint32_t kLcgModulus = 2147483647;

std::optional<std::mt19937> sharedEngine;

// `draw` gives 0 to `top`.
template <class Draw>
int uniformInt(Draw draw, std::uint64_t top, int min, int max) {
  // Computed in 64 bits because max - min can overflow an int. A max below min counts as a range
  // of one and gives min.
  const std::uint64_t range = std::max<std::int64_t>(std::int64_t{max} - min, 0) + 1;
  if (range > top) return static_cast<int>(min + draw());

  // Draws past the last full multiple are rejected to keep the results even. For 1 to 6 on the
  // shared engine, scaling is 715827882, so draws from 4294967292 up are repeated; a draw of
  // 1000000000 gives 2.
  const std::uint64_t scaling = top / range;
  std::uint64_t value = draw();
  while (value >= range * scaling) value = draw();
  return static_cast<int>(min + value / scaling);
}

}  // namespace

std::mt19937& getRandomEngine() {
  if (!sharedEngine) sharedEngine.emplace(platform::entropy().next());
  return *sharedEngine;
}

void resetRandomEngine() { sharedEngine.reset(); }

int drawInt(std::mt19937& engine, int min, int max) {
  // std::ref makes the draws advance the caller's engine and not a copy.
  return uniformInt(std::ref(engine), std::mt19937::max(), min, max);
}

int ZaldMath::getRandom_Int(int min, int max) { return drawInt(getRandomEngine(), min, max); }

bool ZaldMath::getRandom_Bool() { return getRandom_Int(0, 1) == 0; }

float ZaldMath::getRandom_Float(float a, float b) {
  // Separate statements fix which draw is the low half; within one expression the order would be
  // unspecified.
  const double low = getRandomEngine()();
  const double high = getRandomEngine()();
  const double share = (low + high * 0x1p32) / 0x1p64;
  return static_cast<float>(a + share * (double{b} - a));
}

float ZaldMath::getRandomRadian_withRate(float minRate, float maxRate) {
  const float share = static_cast<float>(getRandomEngine()()) * 0x1p-32f;
  return getRadian_withRate(minRate + share * (maxRate - minRate));
}

float ZaldMath::getRandomRadian_ZeroTo2PI() { return getRandomRadian_withRate(0, 1); }

Vec2 directionOfAngle(float degrees) { return Vec2{0, 1}.rotated(-ZaldMath::convertDegreeToRadian(degrees)); }

float angleOfDirection(Vec2 direction) {
  // With x first, up is 0 and right is 90. Left comes out as -90 and becomes 270.
  const float degrees = ZaldMath::convertRadianToDegree(std::atan2(direction.x, direction.y));
  return degrees < 0 ? degrees + 360 : degrees;
}

// A state of 0 would stay 0 under multiplication, so it is raised to 1.
FreshRandom::FreshRandom() : state_(std::max(platform::entropy().next() % kLcgModulus, 1u)) {}

// The minimal-standard generator, moved down to start at 0.
std::uint32_t FreshRandom::next() {
  // The product needs 64 bits. The modulus is prime, so the state never reaches 0 and the
  // subtraction below cannot wrap.
  state_ = std::uint64_t{state_} * kLcgMultiplier % kLcgModulus;
  return state_ - 1;
}

int FreshRandom::nextInt(int min, int max) {
  return uniformInt([this] { return next(); }, kLcgModulus - 2, min, max);
}

float FreshRandom::nextFloat(float min, float max) {
  // The highest draws round up to 1 as floats.
  const float share = std::min(static_cast<float>(next()) * 0x1p-31f, std::nextafter(1.f, 0.f));
  return min + share * (max - min);
}

double FreshRandom::nextDouble(double min, double max) {
  constexpr double kRange = kLcgModulus - 1.0;
  const double low = next();
  const double high = next();
  const double share = std::min((low + high * kRange) / (kRange * kRange), std::nextafter(1.0, 0.0));
  return min + share * (max - min);
}

size_t drawFreshIndex(size_t count) {
  std::mt19937 engine(platform::entropy().next());
  // A count of 0 still gives index 0, so callers must not pass an empty list.
  return drawInt(engine, 0, static_cast<int>(count) - 1);
}

}  // namespace common
