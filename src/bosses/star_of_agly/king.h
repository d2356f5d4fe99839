#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A boss that bounces around its room and fills it with small stars. It runs two engines, one to move and
// one to fight.
class starOfAglyKing : public MonsterEngine {
 public:
  struct Tuning {
    float summonDelay;
    int summonLimit;
    float rageSummonDelay;
    int rageSummonLimit;
    float rageSpeedRate;
  };

  // Bounces once it has seen the hero.
  static FSM::EnginePtr create_Move(Monster& owner);
  // Bounces from the start, as the small stars do.
  static FSM::EnginePtr create_Move2(Monster& owner);
  static FSM::EnginePtr create_Battle(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove(bool waitsForHero);
  void setupBattle_forEasy();
  void setupBattle_forNormal();
  void setupBattle(float summonDelay, int summonLimit, float rageSummonDelay, int rageSummonLimit,
                   float rageSpeedRate);
};

}  // namespace AI::Actor
