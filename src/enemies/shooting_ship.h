#pragma once

#include "enemies/monster_engine.h"

namespace AI {

// Stays where it is and fires volleys of three shots.
class ship01 : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float volleyPause);
};

}  // namespace AI
