#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Sleeps until the hero comes near, then closes in by short hops and pounces with long ones.
class spider : public MonsterEngine {
 public:
  struct Jump {
    float readyTime;
    float riseTime;
    float fallTime;
    float restTime;
    float speedRate;
  };

  struct Tuning {
    Jump farHop;
    Jump nearJump;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
