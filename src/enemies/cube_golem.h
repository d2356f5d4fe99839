#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Walks into throwing range, winds up for a second, hurls a cube at the hero and rests.
class cubeGolem : public MonsterEngine {
 public:
  struct Tuning {
    float restTime;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
