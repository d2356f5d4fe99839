#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// A flier on a fuse, which burns from the moment the hero enters the room and shortens with every hit.
class flyBomb : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float hoverTimeMin, float hoverTimeMax);
};

}  // namespace AI::Actor
