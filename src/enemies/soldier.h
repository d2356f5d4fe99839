#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Closes in at a walk, rushes when near enough, and drifts for a moment before he starts again.
class soldier : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
};

}  // namespace AI::Actor
