#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// One segment of the segmented boss. It walks the path of the part in front and hands it on, joins in the
// head's rings, and closes the chain over its gap when it dies.
class hungryEyesBody : public MonsterEngine {
 public:
  struct Tuning {
    int projectileIdx;
    int extraBulletCount;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
