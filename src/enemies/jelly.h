#pragma once

#include "framework/steps.h"

namespace AI {

// Squashes and stretches a view around the scale that it had at the start; a mirrored view stays mirrored.
// Both motions begin in the update after the one that awaits them.
class Jelly {
 public:
  void start(zald::animationController& view);
  // A wind-up: slowly wider and flatter.
  FSM::Steps swell();
  // Four quick wobbles, and back to rest.
  FSM::Steps wobble();
  void restore() { setShape(base_); }

 private:
  Vec2 shape() const;
  void setShape(Vec2 shape);
  FSM::Steps widen(Vec2 amount, Vec2 amountsPerSecond);
  FSM::Steps narrow(Vec2 amount, float overshoot);

  zald::animationController* view_ = nullptr;
  Vec2 base_;
};

}  // namespace AI
