#pragma once

#include "enemies/monster_states.h"

// What the fly, the red fly and the flying bomb share.
namespace AI {

struct Flight {
  struct Seconds {
    float min;
    float max;

    float draw() const;
  };

  float weaveAngle;
  Seconds firstDash{0.3f, 0.6f};
  Seconds dash;
  Seconds hover;
  float hoverSpeedRate = 0.1f;
  // How long it curves one way.
  Seconds weave{2, 2};
};

// A flier's whole life. Whatever its child is doing, it dashes and hovers by turns and curves off a straight
// course.
class FlierPhase : public MonsterPackage {
 public:
  explicit FlierPhase(const Flight& flight);

  void onEnter() override;
  void update(float dt) override;

 protected:
  void advanceFlight(float dt);

 private:
  Flight flight_;
  float weaveAngle_;
  bool isHovering_ = false;
  Interval stretch_{0};
  Interval weave_{0};
};

// Stands still until the creator's transition wakes it. A hit shoves it but does not wake it.
class FlierSleep : public SleepState {
 public:
  FlierSleep();
};

// The push of a hit on a fly or a bomb that chases.
inline constexpr float kChaseKnockbackSpeed = 400;

// Flies facing the target, and stops dead on leaving. The creator gives it a way to move.
class FlierMove : public MonsterPackage {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
};

}  // namespace AI
