#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A boss that never moves. Once woken it repeats one cycle: a circle of shards, two bursts of embers, and
// pillars of fire under the hero.
class motherGolem : public MonsterEngine {
 public:
  struct Burst {
    int pairs;
    int firstSpreadStep;
    float pause;
  };

  struct Tuning {
    int circleShots;
    float circlePause;
    Burst firstBurst;
    Burst secondBurst;
    float strikeInterval;
    int strikes;
    float strikePause;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
  static void setup_forEasy(FSM::Package* phase);
  static void setup_forNormal(FSM::Package* phase);
  static void setupMainPhase(FSM::Package* phase, const Tuning& tuning);
};

}  // namespace AI::Actor
