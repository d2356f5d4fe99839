#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// One engine drifts after the hero; the other makes that a dash while he is far, and calls lightning down
// on him when he is near.
class evilEye : public MonsterEngine {
 public:
  static FSM::EnginePtr createMoveEngine(Monster& owner);
  static FSM::EnginePtr createAttackEngine(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove();
  void setup_forEasy();
  void setup_forNormal();
  void setup(float speedUpRate, float chaseWait, float restMin, float restMax);
};

}  // namespace AI::Actor
