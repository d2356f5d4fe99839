#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A boss of two engines. One drifts after the hero; the other casts pillars of fire under him, fires
// zig-zag fans, or teleports to his side and fires fans that close in on him.
class hannibal : public MonsterEngine {
 public:
  struct Tuning {
    int projectile;
    float readyDelay;
    int pillars;
    int zigZagShots;
    float zigZagStepDegrees;
    int convergingShots;
    float convergingSpreadDegrees;
    float teleportRiseTime;
    float restTime;
  };

  static FSM::EnginePtr createMoveEngine(Monster& owner);
  static FSM::EnginePtr createAttackEngine(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove();
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
