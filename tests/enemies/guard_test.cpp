/*
 * Follows the guard from sleep through its approach, its stand and its whirl, which is recognised
 * by the blades in the room. The timed tests chain secondsUntil calls, each starting where the
 * last one stopped, so their order matters even where the result is not used.
 */
#include "enemies/monster_test.h"
#include "player/items/inventory.h"

namespace {

using namespace test;
using namespace zald::ani;

struct Guard : MonsterTest {
  static bool isWhirling() { return !shotsOf(Projectile::kGuardBlades).empty(); }
  float secondsUntilItStops() {
    return secondsUntil([] { return !isWhirling(); });
  }
};

TEST_F(Guard, IsKnockedBackInItsSleepButNotWoken) {
  meet(MonsterIdx::kGuard, {200, 0});
  hit(1);
  EXPECT_LT(secondsUntilItPlays(kDamaged), kSlack);
  run(2);
  EXPECT_TRUE(plays(kSleep));
  // It started at 200, so the blow must have shoved it by more than 5 points.
  EXPECT_GT(distanceToHero(), 205);
}

TEST_F(Guard, StandsBeforeItWhirlsAndWhirlsLongerOnEasy) {
  for (const auto& [difficulty, hold] :
       {std::pair{zald::DIFFICULTY_EASY, 2.5f}, {zald::DIFFICULTY_NORMAL, 1}}) {
    meet(MonsterIdx::kGuard, {100, 0}, difficulty);
    // Waits for it to walk and then to halt. Without the first wait, the speed of 0 before it sets
    // out would pass for the stand.
    secondsUntil([this] { return speed() > 0; });
    secondsUntil([this] { return speed() == 0; });
    EXPECT_NEAR(secondsUntil(isWhirling), 0.5f, kSlack);
    // Takes the hero 200 points away, because a whirl does not end by itself while he stays near.
    putHeroAt({-200, 0});
    EXPECT_NEAR(secondsUntilItStops(), hold, kSlack);
    EXPECT_NEAR(secondsUntil([this] { return speed() > 0; }), 1, 0.15f);
  }
}

TEST_F(Guard, WhirlsAtAHeroWhoStaysUntilItIsHit) {
  meet(MonsterIdx::kGuard, {100, 0});
  secondsUntil(isWhirling);
  // INFINITY is what secondsUntil gives when its condition does not come about in the time it
  // allows.
  EXPECT_EQ(secondsUntilItStops(), INFINITY);
  hit(1);
  EXPECT_LT(secondsUntilItStops(), kSlack);
  EXPECT_LT(secondsUntil(isWhirling), 3);
}

TEST_F(Guard, ItsBladesReachAHeroWhoHasNotMovedFromAnySide) {
  for (const Vec2 offset : {Vec2{100, 0}, Vec2{0, 100}, Vec2{0, -100}}) {
    meet(MonsterIdx::kGuard, offset);
    const int hp = zald::Inventory::getHp();
    hero().damagedSleepOff();
    secondsUntil(isWhirling);
    // The blades have only just appeared and must not have hurt him yet. The loss has to come
    // within the next 3 ticks.
    EXPECT_EQ(zald::Inventory::getHp(), hp);
    tick(3);
    EXPECT_LT(zald::Inventory::getHp(), hp);
  }
}

}  // namespace
