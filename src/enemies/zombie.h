#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Sleeps until the hero comes near, then follows him for good, shambling and lunging by turns.
class zombie : public MonsterEngine {
 public:
  struct Tuning {
    float slowWalkTime;
    float lungeTime;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
