#pragma once

#include "enemies/monster_engine.h"

namespace AI::NPCAI {

// Holds the hero, walks along guide chain 0 to a capsule, looks at it, and leaves along chain 1.
class labChief_A : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
};

}  // namespace AI::NPCAI
