#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A boss who gets about by dropping on the hero. After each landing he sweeps rings of shots, fires fans that
// close in on the hero, or throws eggs; in his rage he follows each of these with a second attack.
class slimeOfBatKing : public MonsterEngine {
 public:
  struct Ring {
    int bullets;
    int repeat;
  };

  struct Spread {
    int bullets;
    int repeat;
    float degrees;
  };

  struct Phase {
    float idleTime;
    float landingRestTime;
    // He counts as one of them.
    int summonEnemyLimit;
    Ring ring;
    Spread spread;
  };

  struct Tuning {
    int projectileIdx;
    Phase calm;
    Phase rage;
    Spread rageSpreadB;
    Spread rageSpreadC;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
