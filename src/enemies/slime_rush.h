#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Hops about, and charges along a row or a column as soon as the hero stands in it.
class slimeRush : public MonsterEngine {
 public:
  struct Tuning {
    float moveTime;
    float chargeTime;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
