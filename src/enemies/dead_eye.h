#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// One engine keeps a middle distance from the hero, and teleports when cornered; the other lobs shots at him.
class deadEye : public MonsterEngine {
 public:
  struct MoveTuning {
    int hitLimit;
    float fleeSpeedRate;
  };
  struct AttackTuning {
    float attackWaitMin;
    float attackWaitMax;
  };

  static FSM::EnginePtr create_Move(Monster& owner);
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove(const MoveTuning& tuning);
  void setupAttack(const AttackTuning& tuning);
};

}  // namespace AI::Actor
