#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A boss of two engines. One drifts after the hero; the other casts pillars of fire under him, fires
// zig-zag fans, or teleports to his side and fires fans that close in on him.
class hannibal : public MonsterEngine {
 public:
  struct Tuning {
    int targetShotCount;
    float attack1ReadyDelay;
    int attack2ProjectileIdx;
    int attack2ShotCount;
    float attack2AngleStep;
    int attack2RepeatCount;
    float attack2ReadyDelay;
    int attack3ProjectileIdx;
    int attack3ShotCount;
    float attack3Spread;
    int attack3RepeatCount;
    float teleportRiseTime;
    float restTime;
  };

  static FSM::EnginePtr createMoveEngine(Monster& owner);
  static FSM::EnginePtr createAttackEngine(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove();
  void setup_forEasy();
  void setup_forNormal();
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
