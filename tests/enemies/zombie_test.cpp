/*
 * Follows the zombie from sleep through its cycle of slow walk and lunge, and checks which blows
 * interrupt it. Waits run from one animation to the next, so their order in a test matters.
 */
#include "enemies/monster_test.h"

namespace {

using namespace test;
using namespace zald::ani;

struct Zombie : MonsterTest {};

TEST_F(Zombie, IsWokenByNearnessAlone) {
  meet(MonsterIdx::kZombie, {250, 0});
  hit(1);
  run(1);
  EXPECT_TRUE(plays(kIdle));
  // The blow has not woken it in a whole second, but a hero at 140 points does so almost at once.
  putHeroAt({-140, 0});
  EXPECT_LT(secondsUntilItPlays(kMove), 0.1f);
}

TEST_F(Zombie, ShamblesAndLungesByDifficulty) {
  struct Case {
    zald::Difficulty difficulty;
    float shamble;
    float lunge;
  };
  for (const Case each : {Case{zald::DIFFICULTY_EASY, 2.5f, 0.8f}, Case{zald::DIFFICULTY_NORMAL, 2, 1}}) {
    meet(MonsterIdx::kZombie, {-280, 0}, each.difficulty);
    alert();
    secondsUntilItPlays(kMove);
    EXPECT_FLOAT_EQ(speedRate(), 0.2f);
    EXPECT_NEAR(secondsUntilItPlays(kAttack), each.shamble, kSlack);
    EXPECT_EQ(speedRate(), 1);
    EXPECT_LT(monster().getScaleX(), 0) << "it faces the hero on its right";
    EXPECT_NEAR(secondsUntilItPlays(kMove), each.lunge, kSlack);
  }
}

TEST_F(Zombie, IsKnockedBackOnlyInALungeAndThenStartsOver) {
  meet(MonsterIdx::kZombie, {150, 0});
  run(0.5f);
  hit(1);
  tick(2);
  // A blow during the slow walk leaves the walk running.
  EXPECT_TRUE(plays(kMove));

  secondsUntilItPlays(kAttack);
  const float distance = distanceToHero();
  hit(1);
  EXPECT_LT(secondsUntilItPlays(kDamaged), kSlack);
  secondsUntilItPlays(kMove);
  EXPECT_GT(distanceToHero(), distance + 5);
  // After the knock-back it walks its full two seconds again before it lunges.
  EXPECT_NEAR(secondsUntilItPlays(kAttack), 2, kSlack);
}

}  // namespace
