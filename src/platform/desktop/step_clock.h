#pragma once

#include <algorithm>

namespace platform {

// Cuts real time into equal steps. The game's steering is tuned for this step and diverges on long ones, so
// a machine that falls far behind plays slower instead.
class StepClock {
 public:
  static constexpr double kStep = 1.0 / 60;
  static constexpr int kMaxCatchUp = 4;

  // Forgets any time that is owed.
  void restart(double now) { nextStep_ = now; }
  double getNextStepTime() const { return nextStep_; }

  int takeDueSteps(double now) {
    if (now < nextStep_) return 0;
    nextStep_ = std::max(nextStep_, now - (kMaxCatchUp - 0.5) * kStep);
    const int steps = 1 + static_cast<int>((now - nextStep_) / kStep);
    nextStep_ += steps * kStep;
    return steps;
  }

 private:
  double nextStep_ = 0;
};

}  // namespace platform
