#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "framework/random.h"
#include "player/bullets/bullet.h"
#include "support/monster_arena.h"

namespace test {

// A monster's arena that keeps a record of every shot.
class BossFight : public MonsterArena {
 public:
  // A bullet as it first appeared, and where the others then were.
  struct Fired {
    int projectile;
    float time;
    Vec2 position;
    Vec2 bossCenter;
    Vec2 bossToHero;

    float distanceFromBoss() const { return position.distance(bossCenter); }
    float degreesOffAim() const { return degreesBetween(bossToHero, position - bossCenter); }
  };

  using MonsterArena::MonsterArena;

  // Counter-clockwise, from -180 to 180.
  static float degreesBetween(Vec2 from, Vec2 to) {
    return std::remainder(common::angleOfDirection(from) - common::angleOfDirection(to), 360.f);
  }

  // Ticks, and adds to `fired`, until the condition holds; false when the time runs out first.
  bool recordUntil(const std::function<bool()>& condition, float maxSeconds = 120) {
    for (const float end = time + maxSeconds; !condition();) {
      if (time >= end) return false;
      const std::vector<zaldNode*> before = tagged(gameNodeTag::ENEMY_BULLET);
      tick();
      time += kTick;
      for (zaldNode* node : tagged(gameNodeTag::ENEMY_BULLET)) {
        auto* bullet = dynamic_cast<Bullet*>(node);
        if (!bullet || std::count(before.begin(), before.end(), node) > 0) continue;
        fired.push_back({bullet->getProjectileIdx(), time, bullet->getPosition(),
                         monster().getBodyAreaCenter(), hero().getPosition() - monster().getPosition()});
      }
    }
    return true;
  }

  // The shots from the next start of one animation of the boss to that of another.
  std::vector<Fired> shotsBetween(zald::ani::eIdx first, zald::ani::eIdx last) {
    EXPECT_TRUE(recordUntil([&] { return monster().isRunAni(first); }));
    fired.clear();
    EXPECT_TRUE(recordUntil([&] { return monster().isRunAni(last); }));
    return fired;
  }

  std::vector<Fired> fired;
  float time = 0;
};

}  // namespace test
