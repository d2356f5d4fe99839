// The dead eye and the evil eye.

#include "enemies/monster_test.h"
#include "enemies/teleport.h"

namespace {

using namespace zald::ani;
using namespace test::MonsterIdx;

struct DeadEye : test::MonsterTest {
  void wake(zald::Difficulty difficulty = zald::DIFFICULTY_NORMAL) {
    // 110 is the middle of the band from 70 to 150 that the eye keeps to, so it has no need to
    // close in or back off.
    meet(kDeadEye, {110, 0}, difficulty);
    run(0.1f);
  }

  // Also serves as a wait: a false result uses up the whole 0.6 seconds, which sets the hits of a
  // loop that far apart.
  bool vanishes() {
    return runUntil([this] { return !monster().isVisible(); }, 0.6f);
  }
  bool reappears() {
    // Being visible is not enough, as its physics body must be active again too.
    return runUntil([this] { return monster().isVisible() && monster().isActiveB2Body(); }, 0.3f);
  }
};

TEST_F(DeadEye, KeepsAMiddleDistance) {
  // One start is inside the band and one beyond it, so the eye has to back off from 30 and close
  // in from 190.
  for (const float start : {30.f, 190.f}) {
    meet(kDeadEye, {start, 0});
    run(8);
    EXPECT_THAT(distanceToHero(), testing::AllOf(testing::Ge(70), testing::Le(150))) << "from " << start;
  }
}

TEST_F(DeadEye, TeleportsAwayAtOneHitTooManyOnTheSameSpot) {
  for (const auto& [difficulty, tolerated] :
       {std::pair{zald::DIFFICULTY_EASY, 4}, std::pair{zald::DIFFICULTY_NORMAL, 2}}) {
    wake(difficulty);
    const Vec2 corner = monster().getPosition();
    // hits starts at 0, so the teleport is due on blow number tolerated + 1: the fifth on easy,
    // the third on normal.
    for (int hits = 0; hits <= tolerated; ++hits) {
      // Puts it back before each blow, since hits on different spots do not add up.
      AI::placeAt(monster(), corner);
      hit(1);
      ASSERT_EQ(vanishes(), hits == tolerated) << hits;
    }
    ASSERT_TRUE(reappears());
    const GridCell there = zone().positionToGridIdx(monster().getPosition());
    const GridCell here = zone().positionToGridIdx(hero().getPosition());
    // Takes the larger of the two grid distances: 4 across and 1 up passes, 3 across and 3 up does
    // not.
    EXPECT_GT(std::max(std::abs(there.x - here.x), std::abs(there.y - here.y)), 3);
  }
}

TEST_F(DeadEye, HitsOnTheMoveDoNotAddUp) {
  wake();
  for (int hits = 0; hits < 6; ++hits) {
    // Each blow lands 20 points from the last. Six are twice what sets off a teleport on one spot
    // at normal difficulty.
    AI::placeAt(monster(), inWorld(kHeroSpot + Vec2{110, 20.f * hits}));
    hit(1);
    ASSERT_FALSE(vanishes());
  }
}

TEST_F(DeadEye, AnAttackDoesNotFreezeATeleport) {
  wake();
  for (int hits = 0; hits < 3; ++hits) hit(1);
  for (const eIdx interrupted : {kMoveReady, kMoveEnd}) {
    ASSERT_TRUE(runUntil([&] { return monster().isRunAni(interrupted); }, 1));
    // Replaces the animation in the middle of the teleport, so a step that waited for that
    // animation to end would wait for good.
    monster().runAniOnce(kAttackReady);
  }
  // Sets the hero 30 points away, well inside the 70 that the eye keeps, so an eye that still
  // works has to move.
  moveHeroTo(inRoom(monster()) + (kHeroSpot - inRoom(monster())).normalized() * 30);
  EXPECT_TRUE(runUntil([this] { return speed() > 20; }, 2));
}

TEST_F(DeadEye, GetsItsShapeBackWhenAnAttackIsCutShort) {
  wake();
  ASSERT_TRUE(runUntil([this] { return std::abs(monster().getViewScaleX()) > 1.1f; }));
  leaveAndReturn();
  // The sign of the horizontal scale is left out of the comparison, so only the size counts.
  EXPECT_FLOAT_EQ(std::abs(monster().getViewScaleX()), 1);
  EXPECT_FLOAT_EQ(monster().getViewScaleY(), 1);
  EXPECT_EQ(monster().getChildByTag(gameNodeTag::EFFECT), nullptr);
}

struct EvilEye : test::MonsterTest {
  bool dashes() const { return speedRate() > 1; }
};

TEST_F(EvilEye, FinishesItsDashBeforeItStrikesAHeroWhoHasComeNear) {
  meet(kEvilEye, {180, 0});
  run(0.2f);
  // Brings the hero to 60 points from where the eye started, before the dash is seen to begin.
  moveHeroTo(kHeroSpot + Vec2{120, 0});
  ASSERT_TRUE(watchUntil([this] { return dashes(); }, 1));
  EXPECT_FLOAT_EQ(speedRate(), 10);
  EXPECT_FALSE(seen.projectiles.contains(Projectile::kLightning));

  ASSERT_TRUE(runUntil([] { return !shotsOf(Projectile::kLightning).empty(); }, 4));
  // Read at the moment the lightning appears, when the dash must already be over.
  EXPECT_FALSE(dashes());
}

TEST_F(EvilEye, SlowsDownWhenADashIsCutShort) {
  meet(kEvilEye, {180, 0});
  ASSERT_TRUE(runUntil([this] { return dashes(); }));
  leaveAndReturn();
  EXPECT_FALSE(dashes());
}

}  // namespace
