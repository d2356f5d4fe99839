#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// One engine keeps a middle distance from the hero, and teleports when cornered; the other lobs shots at him.
class deadEye : public MonsterEngine {
 public:
  static FSM::EnginePtr create_Move(Monster& owner);
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove_forEasy();
  void setupMove_forNormal();
  void setupMove(int hitLimit, float fleeSpeedRate);
  void setupAttack_forEasy();
  void setupAttack_forNormal();
  void setupAttack(float attackWaitMin, float attackWaitMax);
};

}  // namespace AI::Actor
