#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Gives orders but never fights: he runs off whenever his target comes close.
class soldierCaptain : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
};

}  // namespace AI::Actor
