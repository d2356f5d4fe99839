#pragma once

// A clock for what happens every so often. It goes off once more than the interval has passed, and
// then starts from zero.
class Interval {
 public:
  explicit Interval(float interval) : seconds(interval) {}

  bool tick(float dt) {
    elapsed_ += dt;
    if (elapsed_ <= seconds) return false;
    elapsed_ = 0;
    return true;
  }

  void restart() { elapsed_ = 0; }
  // Makes the next tick go off.
  void prime() { elapsed_ = seconds; }

  float seconds;

 private:
  float elapsed_ = 0;
};
