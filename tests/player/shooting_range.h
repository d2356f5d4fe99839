/*
 * Provides a firing range for bullet tests: an empty arena, targets that record their hits and a
 * standard shot to the right. A test places dummies in room coordinates, fires, lets time pass and
 * then reads the hits or the bullets still in play. Derived fixtures can pass an Arena of their
 * own.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/body_builder.h"
#include "player/bullets/bullet.h"
#include "support/played_game.h"
#include "tables/projectile_info.h"

namespace test {

// Stands still and notes what hits it.
struct Dummy : zaldB2Node {
  void onDamage(zaldB2Node* attacker) override {
    hits.push_back(attacker->getAtk());
    lastAttacker = attacker->getAttacker();
  }

  std::vector<unsigned> hits;
  const zaldB2Node* lastAttacker = nullptr;
};

// An empty arena with the hero out of the way.
struct ShootingRange : testing::Test, PlayedGame {
  static constexpr Vec2 kMuzzle{200, 240};
  static constexpr Vec2 kRight{1, 0};

  explicit ShootingRange(const Arena& arena = {}) {
    enterArena(arena);
    moveHeroTo({48, 48});
    tick();
  }
  // Drops whatever a test changed through record(), so that it does not reach the next test.
  ~ShootingRange() override { common::projectileInfoTable::clear(); }

  static Dummy& addDummy(Vec2 position, int tag = gameNodeTag::ACTOR,
                         const Filter& filter = Filters::kEnemyHitArea) {
    auto* dummy = makeNode<Dummy>();
    dummy->setTag(tag);
    dummy->setPosition(inWorld(position));
    // As a sensor the dummy reports contacts without stopping or deflecting what touches it.
    zald::BodyBuilder(*dummy, {.allowSleep = false}).circle({}, 10, {.filter = filter, .sensor = true});
    Play::addChildToPlayZone(dummy);
    return *dummy;
  }

  // A record that this test may change.
  static common::projectileInfo& record(int projectile) {
    // The result of the lookup is dereferenced at once, so the projectile must be in the table.
    return const_cast<common::projectileInfo&>(*common::projectileInfoTable::get(projectile));
  }

  // Shots go right from the muzzle and meet dummies.
  static Shot shotOf(int projectile) {
    // The direction and the angle state the same heading, as 90 degrees clockwise from up is {1,
    // 0}. Change them together.
    return {.projectile = projectile,
            .position = inWorld(kMuzzle),
            .direction = kRight,
            .angle = 90,
            .distance = 100,
            .filter = Filters::kHeroWeaponBullet};
  }
  static RefPtr<Bullet> fire(int projectile) { return Bullet::fire(shotOf(projectile)); }

  // Without an argument every projectile matches. The list is sorted by tag first, so it need not
  // be in firing order, and the cast relies on only Bullets carrying these tags.
  static std::vector<Bullet*> bullets(std::optional<int> projectile = {}) {
    std::vector<Bullet*> found;
    for (const int tag :
         {gameNodeTag::PLAYER_WEAPON_BULLET, gameNodeTag::PLAYER_BULLET, gameNodeTag::ENEMY_BULLET}) {
      for (zaldNode* node : tagged(tag)) {
        auto* bullet = static_cast<Bullet*>(node);
        if (!projectile || bullet->getProjectileIdx() == projectile) found.push_back(bullet);
      }
    }
    return found;
  }

  // The seconds until the node has left the room, or infinity.
  float lifeOf(const RefPtr<Node>& node, float maxSeconds = 20) {
    // Counts in whole ticks and gives 0 for a node that has already left. The RefPtr keeps the
    // node alive, so it can still be asked after its removal.
    float seconds = 0;
    for (; node->isRunning(); seconds += kTick) {
      if (seconds > maxSeconds) return INFINITY;
      tick();
    }
    return seconds;
  }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return arg.distance(expected) <= tolerance;
}

}  // namespace test
