#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// One engine drifts after the hero; the other makes that a dash while he is far, and calls lightning down
// on him when he is near.
class evilEye : public MonsterEngine {
 public:
  struct Tuning {
    float speedUpRate;
    float chaseWait;
    float restMin;
    float restMax;
  };

  static FSM::EnginePtr createMoveEngine(Monster& owner);
  static FSM::EnginePtr createAttackEngine(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove();
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
