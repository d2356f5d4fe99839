#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Plays its idle animation and nothing else.
class shopMaster : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
};

}  // namespace AI::Actor
