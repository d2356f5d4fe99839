#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// The head of the segmented boss. It winds through the room, charges a hero who strays into its fan of
// sight, and otherwise fires rings that ripple down its body. Wounds, or the loss of half its body, enrage
// it.
class hungryEyes : public MonsterEngine {
 public:
  struct NormalTuning {
    int projectileIdx;
    float wanderSpeedRate;
    int ringBulletCount;
    int ringRepeatCount;
    float ringInterval;
    float coolDownTime;
    float fireMoveSpeedRate;
    float coolDownSpeedRate;
    float chargeSpeedRate;
    float chargeAimTime;
    float chargeTime;
  };

  struct RageTuning {
    int projectileIdx;
    int wanderRingBulletCount;
    int wanderRingRepeatCount;
    float wanderRingInterval;
    float wanderSpeedRate;
    float aimedFireSpeedRate;
    float aimedFireAimTime;
    int ringBulletCount;
    int ringRepeatCount;
    float ringInterval;
    float coolDownTime;
    float fireMoveSpeedRate;
    float coolDownSpeedRate;
    float chargeSpeedRate;
    float afterChargeSpeedRate;
    float chargeAimTime;
    int chargeRepeatCount;
    float chargeTime;
    float afterChargeTime;
    int chargeRingBulletCount;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
  static void setupNormalPhase(FSM::Package* phase, const NormalTuning& tuning);
  static void setupRagePhase(FSM::Package* phase, const RageTuning& tuning);
};

}  // namespace AI::Actor
