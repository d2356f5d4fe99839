#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Pays the hero no heed. It strolls about, and after one walk or two throws a ring of spore bombs.
class silentWalker : public MonsterEngine {
 public:
  struct Tuning {
    float minWalkTime;
    float maxWalkTime;
    int minRingCount;
    int maxRingCount;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
