#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Pays the hero no heed. It strolls about, and after one walk or two throws a ring of spore bombs.
class silentWalker : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float minWalkTime, float maxWalkTime, int minRingCount, int maxRingCount);
};

}  // namespace AI::Actor
