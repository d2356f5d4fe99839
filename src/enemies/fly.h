#pragma once

#include "enemies/monster_engine.h"

namespace AI {
struct Flight;
}

namespace AI::Actor {

// Hovers until the hero comes near, then weaves after him in fits and starts.
class fly : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Flight& flight);
};

}  // namespace AI::Actor
