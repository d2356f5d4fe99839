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

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float chaseTime, float normalReadyTime, float specialReadyTime, int specialDashCount,
             float rageChaseTime, float rageNormalReadyTime, float rageSpecialReadyTime,
             int rageSpecialDashCount);
};

}  // namespace AI::Actor
