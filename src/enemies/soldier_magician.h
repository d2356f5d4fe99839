#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Comes within range, casts one bolt and rests.
class soldierMagician : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
};

}  // namespace AI::Actor
