#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A boss who gets about by dropping on the hero. After each landing he sweeps rings of shots, fires fans that
// close in on the hero, or throws eggs; in his rage he follows each of these with a second attack.
class slimeOfBatKing : public MonsterEngine {
 public:
  struct Phase1 {
    int projectileIdx;
    float idleTime;
    float landingRestTime;
    // He counts as one of them.
    int summonEnemyLimit;
    int ringBulletCount;
    int ringRepeat;
    int spreadBulletCount;
    int spreadRepeat;
  };

  struct Phase2 {
    int projectileIdx;
    float idleTime;
    float landingRestTime;
    int summonEnemyLimit;
    int ringBulletCount;
    int ringRepeat;
    int spreadBulletCount;
    int spreadRepeat;
    int spreadBBulletCount;
    int spreadBRepeat;
    float spreadBAngle;
    int spreadCBulletCount;
    int spreadCRepeat;
    float spreadCAngle;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
  static void setupPhase1(FSM::Package* phase, const Phase1& tuning);
  static void setupPhase2(FSM::Package* phase, const Phase2& tuning);
};

}  // namespace AI::Actor
