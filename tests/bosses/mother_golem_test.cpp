/*
 * Follows a boss through her fixed cycle of a circle of shards, two bursts of embers and a row of
 * fire pillars. The expect helpers each consume the next recorded shots, so their order in a test
 * is the order the attacks must come in, and a missing or extra kind of shot fails the helper that
 * meets it.
 */
#include <gmock/gmock.h>

#include "bosses/boss_fight.h"
#include "enemies/behaviour_id.h"

namespace {

using testing::FloatNear, testing::Pointwise;

struct MotherGolem : testing::Test, test::BossFight {
  // The next so many shots, which have to be of this projectile.
  std::vector<Fired> next(size_t count, int projectile) {
    // Earlier shots are dropped, so the count starts from this call.
    fired.clear();
    EXPECT_TRUE(recordUntil([&] { return fired.size() >= count; }));
    EXPECT_THAT(fired, testing::Each(testing::Field(&Fired::projectile, projectile)));
    return fired;
  }

  void expectCircle(size_t count, float clockwiseStep) {
    for (size_t shard = 0; shard < count; ++shard) {
      next(1, Projectile::kCrystalShard);
      tick(2);
      const Vec2 way = shotsOf(Projectile::kCrystalShard).back()->getLinearVelocity();
      // The shards go round in even steps: with 14 of them a step is about 25.7 degrees, so shard
      // 3 flies at about 77. A negative step expects the circle to run the other way.
      EXPECT_NEAR(degreesBetween(way, common::directionOfAngle(shard * clockwiseStep)), 0, 0.5f) << shard;
    }
  }

  void expectBurst(const std::vector<float>& degrees) {
    const Vec2 muzzle = monster().getPosition() + Vec2{0, 34};
    std::vector<float> actual;
    for (const Fired& ember : next(degrees.size(), Projectile::kEmber)) {
      EXPECT_NEAR(ember.position.distance(muzzle), 60, 0.1f);
      // Angles are taken from the line between muzzle and hero, so the expected figures hold
      // wherever he stands.
      actual.push_back(degreesBetween(hero().getPosition() - muzzle, ember.position - muzzle));
    }
    EXPECT_THAT(actual, Pointwise(FloatNear(0.5f), degrees));
  }

  void expectPillars(size_t count, float interval) {
    const std::vector<Fired> pillars = next(count, Projectile::kFirePillar);
    // There is one interval fewer than pillars: three at 1 second span 2 seconds.
    EXPECT_NEAR(pillars.back().time - pillars.front().time, (count - 1) * interval, 0.05f);
    EXPECT_LT(pillars.back().position.distance(hero().getPosition()), 1);
  }
};

TEST_F(MotherGolem, KeepsToHerCycleOnNormalAndTurnsEachCircleTheOtherWay) {
  meet(BehaviourId::kMotherGolem, {60, 100});
  expectCircle(14, 360.f / 14);
  expectBurst({-67.5f, 67.5f, -90, 90});
  expectBurst({-45, 45, -67.5f, 67.5f, -90, 90});
  expectPillars(3, 1);
  // The cycle has come round to its first attack, now turning in reverse.
  expectCircle(14, -360.f / 14);
}

TEST_F(MotherGolem, WakesAtAHitFromAfarAndIsGentlerOnEasy) {
  meet(BehaviourId::kMotherGolem, {230, 0}, zald::DIFFICULTY_EASY);
  EXPECT_FALSE(recordUntil([this] { return monster().isRunAni(zald::ani::kWakeup); }, 2));
  hit(1);
  expectCircle(10, 36);
  expectBurst({-90, 90});
  expectBurst({-67.5f, 67.5f, -90, 90});
  expectPillars(2, 1.5f);
}

}  // namespace
