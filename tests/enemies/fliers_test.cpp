// The fly, the red fly and the flying bomb.

#include "enemies/monster_test.h"
#include "tables/item_info.h"

namespace {

using namespace test::MonsterIdx;

// About 344 points from the hero (the root of 280² + 200²), so a flier met here is watched in its
// sleep.
constexpr Vec2 kOutOfSight{280, 200};

struct Fliers : test::MonsterTest {};

TEST_F(Fliers, AHitShovesASleeperWithoutWakingIt) {
  meet(kFly, {220, 0});
  const float before = distanceToHero();
  run(2);
  // An unchanged distance shows that it is still asleep, so the later gain of over 5 points can be
  // put down to the blow.
  EXPECT_FLOAT_EQ(distanceToHero(), before);

  hit(1);
  run(3);
  EXPECT_GT(distanceToHero(), before + 5);
  alert();
  EXPECT_TRUE(runUntil([this] { return distanceToHero() < 30; }, 15));
}

TEST_F(Fliers, DashAndHoverByTurns) {
  struct Case {
    int monster;
    // The rate is a share of the base speed, and the bounds are in seconds.
    float hoverRate, hoverMin, hoverMax, dashMin, dashMax;
  };
  for (const Case& c : {Case{kFly, 0.1f, 0.5f, 0.9f, 0.3f, 0.6f}, Case{kRedFly, 0.2f, 0.5f, 0.7f, 0.3f, 0.4f},
                        Case{kFlyBomb, 0.1f, 0.3f, 0.3f, 0.6f, 0.6f}}) {
    SCOPED_TRACE(c.monster);
    meet(c.monster, kOutOfSight);
    const auto hovers = [this] { return speedRate() < 1; };
    const auto between = [](float min, float max) {
      // Steps are timed in whole ticks, so a phase may read one tick short or two ticks long.
      return testing::AllOf(testing::Ge(min - test::kTick), testing::Le(max + 2 * test::kTick));
    };
    // Lines the loop up with a hover. Each turn ends as the next hover begins, so the following
    // turn starts in the right phase.
    ASSERT_TRUE(runUntil(hovers));
    for (int turn = 0; turn < 4; ++turn) {
      EXPECT_FLOAT_EQ(speedRate(), c.hoverRate);
      EXPECT_THAT(secondsUntil(std::not_fn(hovers)), between(c.hoverMin, c.hoverMax));
      EXPECT_THAT(secondsUntil(hovers), between(c.dashMin, c.dashMax));
    }
  }
}

TEST_F(Fliers, TheFlyCurvesOffTheStraightLine) {
  meet(kFly, {250, 0});
  alert();
  // Hero and fly start at the same height, so a straight flight would keep this value, and any
  // change of it is the curve.
  const float line = inRoom(monster()).y;
  EXPECT_TRUE(runUntil([&] { return std::abs(inRoom(monster()).y - line) > 15; }, 3));
}

TEST_F(Fliers, TheRedFlyDartsInAndOut) {
  meet(kRedFly, {80, 0}, zald::DIFFICULTY_EASY);
  for (int dart = 0; dart < 3; ++dart) {
    // Going in to 25 and out past 42 makes one dart. The gap between the two limits keeps a small
    // wobble from counting as one.
    ASSERT_TRUE(runUntil([this] { return distanceToHero() <= 25; }, 10));
    ASSERT_TRUE(runUntil([this] { return distanceToHero() > 42; }, 10));
  }
}

// It has just the one tick between a real blow and its removal.
TEST_F(Fliers, TheRedFlyBurstsIntoFourDiagonalShots) {
  for (const auto& [difficulty, projectile] : {std::pair{zald::DIFFICULTY_EASY, Projectile::kSlowShot},
                                               std::pair{zald::DIFFICULTY_NORMAL, Projectile::kFastShot}}) {
    meet(kRedFly, {220, 0}, difficulty);
    // With 1 hit point left the next blow is the fatal one.
    monster().hp = 1;
    ASSERT_TRUE(slay());
    run(0.2f);

    // Holds the signs of each shot's velocity, so (true, false) is right and down. Four different
    // pairs mean that every diagonal has a shot, while shots into the same quarter count once.
    std::set<std::pair<bool, bool>> quarters;
    for (const Bullet* shot : shotsOf(projectile)) {
      const Vec2 velocity = shot->getLinearVelocity();
      EXPECT_NEAR(std::abs(velocity.x), std::abs(velocity.y), 1);
      quarters.emplace(velocity.x > 0, velocity.y > 0);
    }
    EXPECT_EQ(quarters.size(), 4u);
  }
}

struct FlyingBomb : Fliers {
  // The bomb is met before the body of each test, so its fuse is already burning when the test
  // begins.
  FlyingBomb() {
    meet(kFlyBomb, kOutOfSight);
    enemy().itemIdxs = {common::ItemIdx::kHeart};
  }

  float secondsUntilGone() {
    return secondsUntil([this] { return monster().isMarkedDead(); });
  }

  // Has to be called at the moment of the blast: the explosion is counted before time moves on,
  // the loot and the countdown 0.3 seconds later.
  void expectBlast(int projectile, size_t loot) {
    EXPECT_EQ(shotsOf(projectile).size(), 1u);
    run(0.3f);
    EXPECT_EQ(tagged(gameNodeTag::ITEM).size(), loot);
    EXPECT_EQ(countedDown(), 1);
  }
};

TEST_F(FlyingBomb, BurnsOutInItsSleepAndLeavesItsLoot) {
  const Node& bar = *monster().getChildByName("gauge")->getChildren().front();
  run(4.4f);
  // After 4.4 of about 9 seconds the bar stands near half of 8.5, which is 4.25. The 4.5 seconds
  // checked next make up the rest of the fuse.
  EXPECT_NEAR(bar.getScaleX(), 8.5f / 2, 0.1f);
  EXPECT_NEAR(secondsUntilGone(), 4.5f, 0.1f);
  expectBlast(Projectile::kBigExplosion, 1);
}

TEST_F(FlyingBomb, TheThirdHitSetsItOffWithoutLoot) {
  for (int hits = 0; hits < 3; ++hits) {
    tick(3);
    // Checked before each blow, so neither the first nor the second hit may have killed it.
    ASSERT_FALSE(monster().isDead());
    hit(1);
  }
  EXPECT_LT(secondsUntilGone(), 0.1f);
  expectBlast(Projectile::kSmallExplosion, 0);
}

TEST_F(FlyingBomb, AKillingBlowSetsItOffWithoutLoot) {
  hit(1000);
  EXPECT_LT(secondsUntilGone(), 0.1f);
  expectBlast(Projectile::kSmallExplosion, 0);
}

TEST_F(FlyingBomb, CountsTheRoomDownOnceWhenAnOrdinaryDeathMeetsTheExplosion) {
  // With its data emptied, the killing blow brings an ordinary death that leaves the loot, hence
  // the 1 expected below where the other blows give 0.
  record(kFlyBomb).data = {};
  // The third hit sets off the explosion, and the fatal blow follows a tick later, before the bomb
  // is gone. Both endings would count the room down.
  for (int hits = 0; hits < 3; ++hits) hit(1);
  tick();
  hit(1000);
  tick();
  expectBlast(Projectile::kSmallExplosion, 1);
}

TEST_F(FlyingBomb, IsWholeAgainWhenTheHeroReturns) {
  hit(1);
  hit(1);
  leaveAndReturn();
  EXPECT_EQ(monster().hp, enemy().maxHp);
  // The fuse starts over at its full 9 seconds, and the two earlier hits are forgotten.
  EXPECT_NEAR(secondsUntilGone(), 9, 0.2f);
}

}  // namespace
