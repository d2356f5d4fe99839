#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A flier that darts at the hero and away again, and bursts into four shots when it dies.
class flyRed : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(int deathProjectile, float fleeDistance, float safeDistance);
};

}  // namespace AI::Actor
