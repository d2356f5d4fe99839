#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Hops about, and charges along a row or a column as soon as the hero stands in it.
class slimeRush : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float moveTime, float chargeTime);
};

}  // namespace AI::Actor
