#pragma once

#include "framework/fsm.h"

class Bullet;

namespace AI::BulletEngine {

// Turns a bullet's contacts into hits. How much a hit hurts is the target's business. The modes that end the
// bullet only tell it DIE, which some recipes ignore.
class DamageProcessor : public FSM::Engine {
 public:
  // The numbers of a projectile record's "damageProcess".
  enum class Mode {
    // Hits the first thing it touches, and ends.
    kOnce = 1,
    // Hits whatever starts touching it, and again after every `refresh` seconds of contact.
    kOncePerObjectAndRefresh = 2,
    // Hits everything once.
    kOncePerObject = 3,
    // Hits the nearest of the things it touches first, and ends.
    kOnceWithNearestObjects = 4,
    // As kOncePerObjectAndRefresh, but ends on a wall or a plain object.
    kRefreshUntilWallOrObject = 5,
  };

  static constexpr float kDefaultRefresh = 3;

  // Null for an unknown mode.
  static FSM::EnginePtr create(Bullet& bullet, Mode mode, float refresh = kDefaultRefresh);

  using Engine::Engine;

 private:
  void dieAfter(FSM::State* state);
};

}  // namespace AI::BulletEngine
