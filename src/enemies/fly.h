#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Hovers until the hero comes near, then weaves after him in fits and starts.
class fly : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float weaveAngle, float hoverTimeMin, float hoverTimeMax, float dashTimeMin, float dashTimeMax);
};

}  // namespace AI::Actor
