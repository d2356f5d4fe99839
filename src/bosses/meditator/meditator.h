#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// The first stage of the last boss. He greets the hero, then chases him or casts one of three spells, with a
// rest after each. His death puts the second stage in his place.
class meditator : public MonsterEngine {
 public:
  struct Volleys {
    int projectileIdx;
    int shotsPerVolley;
    int volleyCount;
    float shotInterval;
    float volleyPause;
  };

  struct Passes {
    float interval;
    int shotCount;
    int repeatCount;
  };

  struct Tuning {
    Volleys attack1;
    Passes attack2;
    Passes attack3;
    float restTimeMin;
    float restTimeMax;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
