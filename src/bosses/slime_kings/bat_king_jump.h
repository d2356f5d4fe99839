#pragma once

#include "enemies/monster_states.h"

namespace AI::BatKing {

// The bat king flies off the screen and comes down on the target. Only his view makes the flight; his body
// is off meanwhile, and is moved while he is out of sight.
class NormalAttackPhase : public SequencePhase {
 public:
  struct Tuning {
    float windUpTime;
    float landingRestTime;
    ani::eIdx windUpPose;
    ani::eIdx flyPose;
    ani::eIdx restPose;
  };

  explicit NormalAttackPhase(const Tuning& tuning);

  void onExit() override;
};

}  // namespace AI::BatKing
