#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Walks into throwing range, winds up for a second, hurls a cube at the hero and rests.
class cubeGolem : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float restTime);
};

}  // namespace AI::Actor
