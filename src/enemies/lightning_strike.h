#pragma once

#include "enemies/monster_states.h"

namespace AI {

// A charge gathers over the owner and leaps up; lightning then falls where the target stands by that time.
class LightningStrike : public SteppedPackage {
 public:
  explicit LightningStrike(Vec2 chargeOffset) : chargeOffset_(chargeOffset) {}

  void onExit() override;

 protected:
  Steps steps() override;

 private:
  Vec2 chargeOffset_;
  zald::EffectHandle charge_;
};

}  // namespace AI
