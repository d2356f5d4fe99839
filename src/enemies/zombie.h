#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Sleeps until the hero comes near, then follows him for good, shambling and lunging by turns.
class zombie : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float slowWalkTime, float lungeTime);
};

}  // namespace AI::Actor
