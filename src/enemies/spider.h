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

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float farReadyTime, float farRiseTime, float farFallTime, float farRestTime, float nearReadyTime,
             float nearRiseTime, float nearFallTime, float nearRestTime);
};

}  // namespace AI::Actor
