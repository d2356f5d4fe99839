#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// The head of the segmented boss. It winds through the room, charges a hero who strays into its fan of
// sight, and otherwise fires rings that ripple down its body. Wounds, or the loss of half its body, enrage
// it.
class hungryEyes : public MonsterEngine {
 public:
  struct Rings {
    int bulletCount;
    int repeatCount;
    float interval;
    float speedRate;
  };

  struct CoolDown {
    float time;
    float speedRate;
  };

  struct Charge {
    float speedRate;
    float aimTime;
    float time;
  };

  struct NormalTuning {
    float wanderSpeedRate;
    Rings rings;
    CoolDown coolDown;
    Charge charge;
  };

  struct RageTuning {
    Rings wanderRings;
    Charge aimedFire;
    Rings rings;
    CoolDown coolDown;
    Charge charge;
    int chargeRepeatCount;
    int chargeRingBulletCount;
    CoolDown afterCharge;
  };

  struct Tuning {
    int projectileIdx;
    NormalTuning normal;
    RageTuning rage;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
  static void setupNormalPhase(FSM::Package& phase, int projectileIdx, const NormalTuning& tuning);
  static void setupRagePhase(FSM::Package& phase, int projectileIdx, const RageTuning& tuning);
};

}  // namespace AI::Actor
