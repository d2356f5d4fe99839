#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Rooted to its base, it swells and spits a shot at a hero in range. A hit makes it shrink and start over.
class turretOfBullet : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 protected:
  // Unless `spreadAngle` is 0, each shot is three, the outer two turned by that many degrees.
  void setup(int projectileIdx, float spreadAngle, float cooldownTime);

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(int projectileIdx, float cooldownTime) { setup(projectileIdx, 0, cooldownTime); }
};

// The same with three shots at a time.
class turretOfBullet2 : public turretOfBullet {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using turretOfBullet::turretOfBullet;

 private:
  void setup_forEasy();
  void setup_forNormal();
};

}  // namespace AI::Actor
