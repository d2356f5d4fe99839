#pragma once

#include "enemies/monster_engine.h"

namespace AI {

// Follows its target at a distance, or a guide chain when a script says so.
class ship02 : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
};

}  // namespace AI
