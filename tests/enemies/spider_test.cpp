/*
 * Checks the spider's jumps: their length and speed by distance and difficulty, how blows act on
 * them, and what is left of one after the hero has been away. A jump is read from the view's
 * height, while speed and direction come from the body.
 */
#include <gtest/gtest.h>

#include "enemies/behaviour_id.h"
#include "support/monster_arena.h"

namespace {

using BehaviourId::kSpider;

struct Spider : testing::Test, test::MonsterArena {
  float height() const { return monster().getViewPositionY() - monster().getViewPosition_origin().y; }
  bool runUntilAirborne() {
    return runUntil([this] { return height() > 0; });
  }
  float secondsToLanding() {
    return secondsUntil([this] { return height() == 0; });
  }
};

TEST_F(Spider, HopsFromAfarAndPouncesFromNear) {
  // From 150 points it makes a short hop at 0.7 of its speed. From 70 it pounces at full speed and
  // stays up longer on normal than on easy.
  const struct {
    float distance;
    zald::Difficulty difficulty;
    float airTime;
    float speedRate;
  } kCases[] = {{150, zald::DIFFICULTY_NORMAL, 0.4f, 0.7f},
                {70, zald::DIFFICULTY_NORMAL, 0.8f, 1},
                {70, zald::DIFFICULTY_EASY, 0.6f, 1}};
  for (const auto& [distance, difficulty, airTime, speedRate] : kCases) {
    meet(kSpider, {distance, 0}, difficulty);
    ASSERT_TRUE(runUntilAirborne());
    // It does not follow a hero who moves now.
    moveHeroTo({600, 400});
    EXPECT_NEAR(secondsToLanding(), airTime, 0.05f);
    EXPECT_NEAR(speed(), monster().moveSpeed * speedRate, 8);
    EXPECT_LT(monster().getLinearVelocity().normalized().x, -0.9f);
  }
}

TEST_F(Spider, IsPushedBackOnlyWhileItRests) {
  meet(kSpider, {150, 0});
  ASSERT_TRUE(runUntilAirborne());
  hit(1);
  run(0.1f);
  // In the air the blow changes nothing, and it still moves left towards the hero. The same blow
  // after landing drives it to the right.
  EXPECT_LT(monster().getLinearVelocity().x, 0);
  secondsToLanding();
  tick(3);
  hit(1);
  run(0.1f);
  EXPECT_GT(monster().getLinearVelocity().x, 40);
}

TEST_F(Spider, IsBackOnTheGroundWhenTheHeroHasLeftInMidJump) {
  meet(kSpider, {150, 0});
  // Waits for a clear height, so that the hero leaves during the jump and not at its very start.
  ASSERT_TRUE(runUntil([this] { return height() > 2; }));
  leaveAndReturn();
  EXPECT_EQ(height(), 0);
}

}  // namespace
