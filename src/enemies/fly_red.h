#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A flier that darts at the hero and away again, and bursts into four shots when it dies.
class flyRed : public MonsterEngine {
 public:
  struct Tuning {
    int deathProjectile;
    float fleeDistance;
    float safeDistance;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
