#pragma once

#include "enemies/monster_engine.h"

namespace AI {

// Sleeps until the hero comes near, then hunts him down and whirls its blades for as long as he stays close.
class guardA : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float attackHoldTime);
};

}  // namespace AI
