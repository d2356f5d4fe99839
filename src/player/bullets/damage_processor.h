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
    kOnce = 1,
    kOncePerObjectAndRefresh = 2,
    kOncePerObject = 3,
    kOnceWithNearestObjects = 4,
    kRefreshUntilWallOrObject = 5,
  };

  static constexpr float kDefaultRefresh = 3;

  // Null for an unknown mode.
  static FSM::EnginePtr create(Bullet& bullet, Mode mode, float refresh = kDefaultRefresh);

  // Hits the first thing it touches, and ends.
  static FSM::EnginePtr createOnceProcess(Bullet& bullet);
  // Hits the nearest of the things it touches first, and ends.
  static FSM::EnginePtr createOnceProcessWithNearestObjects(Bullet& bullet);
  // Hits everything once.
  static FSM::EnginePtr createOncePerObject(Bullet& bullet);
  // Hits whatever starts touching it, and again after every `refresh` seconds of contact.
  static FSM::EnginePtr createOncePerObjectAndRefresh(Bullet& bullet, float refresh);
  // The same, but ends on a wall or a plain object.
  static FSM::EnginePtr createOncePerObjectAndRefresh_DestoryWhenContactWallOrObject(Bullet& bullet,
                                                                                     float refresh);

  using Engine::Engine;
};

}  // namespace AI::BulletEngine
