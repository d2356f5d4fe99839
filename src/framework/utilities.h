#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "platform/log.h"

namespace common {

struct ZaldUtil {
  static std::string IntToString(int value) { return std::to_string(value); }
};

// Node names that never repeat within a run.
class EnemyNameGenerator {
 public:
  static std::uint64_t getNewIdx() { return next_++; }
  static std::string make() { return 'E' + std::to_string(getNewIdx()); }

 private:
  static inline std::uint64_t next_ = 0;
};

class NameGenerator {
 public:
  static std::uint64_t getNewIdx() { return next_++; }
  static std::string make(const std::string& prefix) { return prefix + std::to_string(getNewIdx()); }

 private:
  static inline std::uint64_t next_ = 0;
};

struct ZaldLog {
  // Lines are cut at 255 characters.
  template <class... Args>
  static void print(const char* format, Args... args) {
    if (enabled) platform::logf(format, args...);
  }

  static inline bool enabled = true;
};

// The colours of a stat that is better than, worse than or equal to another.
struct Constant {
  static constexpr Color getStatColor_High() { return {0, 255, 250}; }
  static constexpr Color getStatColor_Low() { return {255, 50, 50}; }
  static constexpr Color getStatColor_Equal() { return {254, 254, 254}; }
};

}  // namespace common
