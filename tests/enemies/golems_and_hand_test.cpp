// The cube golem, the crystal golem and the hand.

#include "enemies/monster_test.h"

namespace {

using namespace zald::ani;
using namespace test::MonsterIdx;

struct Walkers : test::MonsterTest {
  // The charge is told by the effect node that hangs on the monster while it lasts.
  bool isCharging() const { return monster().getChildByTag(gameNodeTag::EFFECT) != nullptr; }
};

TEST_F(Walkers, TheCubeGolemAimsAtTheEndOfItsWindUpAndThenRests) {
  for (const auto& [difficulty, rest] :
       {std::pair{zald::DIFFICULTY_EASY, 3.f}, std::pair{zald::DIFFICULTY_NORMAL, 2.f}}) {
    meet(kCubeGolem, {160, 0}, difficulty);
    ASSERT_LT(secondsUntilItPlays(kAttackReady), 3);
    // Moves the hero from the golem's side to straight above it once the wind-up has begun. A
    // golem that had aimed at the start would throw sideways.
    putHeroAt({0, 100});
    EXPECT_NEAR(secondsUntilItPlays(kAttack), 1, 0.05f);

    run(0.2f);
    const Vec2 flight = shotsOf(Projectile::kGolemCube).at(0)->getLinearVelocity();
    // More than 0.99 of the flight must point up, which is within about 8 degrees of vertical.
    EXPECT_GT(flight.normalized().y, 0.99f);
    // The rest runs from the start of the attack, and 0.2 seconds of it have passed: 2.8 are left
    // on easy, 1.8 on normal.
    EXPECT_NEAR(secondsUntilItPlays(kAttackReady), rest - 0.2f, 0.1f);
  }
}

TEST_F(Walkers, TheCrystalGolemStrikesAHeroWhoHasRunOutOfRangeAndThenPauses) {
  for (const auto& [difficulty, pause] :
       {std::pair{zald::DIFFICULTY_EASY, 5.f}, std::pair{zald::DIFFICULTY_NORMAL, 2.f}}) {
    meet(kCrystalGolem, {80, 0}, difficulty);
    ASSERT_TRUE(runUntil([this] { return isCharging(); }));
    EXPECT_LT(monster().getScaleX(), 0) << "its art faces right";
    moveHeroTo({100, 100});
    ASSERT_TRUE(runUntil([] { return !shotsOf(Projectile::kLightning).empty(); }, 2));
    // The bolt must strike where the hero is now, within a point, not where he stood when the
    // charge began.
    EXPECT_LT(shotsOf(Projectile::kLightning).front()->getPosition().distance(hero().getPosition()), 1);

    moveHeroTo(kHeroSpot);
    run(0.1f);
    // The 0.1 seconds already run are taken off, which leaves 4.9 on easy and 1.9 on normal.
    EXPECT_NEAR(secondsUntil([this] { return isCharging(); }), pause - 0.1f, 0.1f);
  }
}

TEST_F(Walkers, TheHandRushesPursuesSlapsAndRecovers) {
  meet(kHand, {70, 0});
  EXPECT_GT(secondsUntilItPlays(kAttackReady), 0.4f);
  // Each pair is one phase, in order: the share of the base speed and how long it is held.
  // Neighbouring rates differ, since a phase is seen to end only by a change of speed.
  for (const auto& [rate, seconds] :
       {std::pair{1.f, 2.f}, {0.8f, 1.f}, {0.5f, 0.48f}, {0.2f, 2.f}, {0.5f, 0.5f}}) {
    const float before = speedRate();
    EXPECT_FLOAT_EQ(before, rate);
    EXPECT_NEAR(secondsUntil([&] { return speedRate() != before; }), seconds, 0.08f) << "at " << rate;
    tick();
  }
}

TEST_F(Walkers, TheHandSlapsAtOnceWhenTheHeroGetsAway) {
  meet(kHand, {70, 0});
  secondsUntilItPlays(kAttack);
  // The rush runs at the full rate, so a lower one means that the pursuit has begun.
  ASSERT_TRUE(runUntil([this] { return speedRate() < 1; }));
  moveHeroTo({100, 100});
  EXPECT_LT(secondsUntilItPlays(kAttackEnd), 0.1f);
}

TEST_F(Walkers, AHitWakesNoneOfThem) {
  for (const int idx : {kCubeGolem, kCrystalGolem, kHand}) {
    meet(idx, {260, 0});
    hit(1);
    // They are still asleep at 260 points, and the speed must stay at 0 for the whole 2 seconds
    // after the blow.
    EXPECT_FALSE(runUntil([this] { return speed() > 0; }, 2)) << idx;
  }
}

}  // namespace
