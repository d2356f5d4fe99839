#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A boss who would rather make friends, and fights only once he is struck. He creeps after the hero and
// dashes at him; every third attack is a run of dashes.
class slimeOfBlackKing : public MonsterEngine {
 public:
  struct Pace {
    float chaseTime;
    float normalReadyTime;
    float specialReadyTime;
    int specialDashCount;
  };

  struct Tuning {
    Pace battle;
    Pace rage;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
