#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Rooted to its base, it swells and spits a shot at a hero in range. A hit makes it shrink and start over.
class turretOfBullet : public MonsterEngine {
 public:
  struct Tuning {
    int projectileIdx;
    // Unless 0, a further shot flies this many degrees to either side.
    float spreadAngle;
    float cooldownTime;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 protected:
  static FSM::EnginePtr createOnBase(Monster& owner, const Tuning& tuning, std::string_view baseFrame);

 private:
  void setup(const Tuning& tuning);
};

// The same with three shots at a time.
class turretOfBullet2 : public turretOfBullet {
 public:
  static FSM::EnginePtr create(Monster& owner);
};

}  // namespace AI::Actor
