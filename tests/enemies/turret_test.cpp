/*
 * Checks where the turrets aim, how often they fire, and how blows, range and sleep affect the
 * next shot. The fixture recognises a volley by its sound, so the tests measure from the present
 * moment to the next volley.
 */
#include <gmock/gmock.h>

#include "enemies/behaviour_id.h"
#include "framework/random.h"
#include "player/bullets/bullet.h"
#include "support/monster_arena.h"

namespace {

using namespace BehaviourId;
using testing::FloatNear, testing::Pointwise;

struct Turret : testing::Test, test::MonsterArena {
  // Remembers how often the sound has played, so earlier volleys do not count. INFINITY comes back
  // when the time runs out.
  float secondsToNextVolley(float maxSeconds = 10) {
    const int before = audio.count("enemyFire01");
    return secondsUntil([&] { return audio.count("enemyFire01") > before; }, maxSeconds);
  }
};

TEST_F(Turret, SpitsAtTheHeroAndThenToEitherSide) {
  // The bearings are in the order of firing, and the comparison keeps that order: first at the
  // hero, at 180 degrees, then to either side. The spread is 25 degrees on easy, giving 205 and
  // 155, and 20 on normal.
  const struct {
    int monsterIdx;
    zald::Difficulty difficulty;
    int projectile;
    std::vector<float> bearings;
    float period;
  } kCases[] = {
      {kTurretOfBullet, zald::DIFFICULTY_EASY, Projectile::kSlowShot, {180}, 4.4f},
      {kTurretOfBullet2, zald::DIFFICULTY_EASY, Projectile::kSlowShot, {180, 205, 155}, 4.4f},
      {kTurretOfBullet2, zald::DIFFICULTY_NORMAL, Projectile::kFastShot, {180, 200, 160}, 3.9f},
  };
  for (const auto& [monsterIdx, difficulty, projectile, bearings, period] : kCases) {
    meet(monsterIdx, {0, 150}, difficulty);
    // This volley only supplies the shots to look at; the period is measured from it to the next.
    secondsToNextVolley();
    std::vector<float> actual;
    for (const Bullet* shot : shotsOf(projectile))
      actual.push_back(common::angleOfDirection(shot->getPosition() - monster().getBodyAreaCenter()));
    EXPECT_THAT(actual, Pointwise(FloatNear(0.5f), bearings));
    EXPECT_NEAR(secondsToNextVolley(), period, 0.1f);
  }
}

TEST_F(Turret, AHitFromOutOfSightWakesItButItFiresOnlyInRange) {
  meet(kTurretOfBullet, {280, 0});
  hit(1);
  EXPECT_EQ(secondsToNextVolley(6), INFINITY);
  monster().send(Message::TARGET_LOST);
  moveHeroTo({450, 240});
  EXPECT_NEAR(secondsToNextVolley(), 1.9f, 0.1f);
}

TEST_F(Turret, HitsSpoilTheShotAndShrinkItToHalfAtMostWhileItsBaseKeepsStill) {
  meet(kTurretOfBullet, {100, 0});
  run(1.5f);
  for (int blow = 0; blow < 4; ++blow) {
    hit(1);
    // A tick after each blow lets it take effect before the next one lands.
    tick();
  }
  EXPECT_NEAR(monster().getViewScaleX(), 0.5f, 0.02f);
  // The base is expected as the last child. It is a sprite of its own below the view, which is why
  // the shrinking view leaves its scale at 1.
  const auto* base = dynamic_cast<Sprite*>(monster().getChildren().back().get());
  ASSERT_TRUE(base && base->showsFrame("turretOfBullet_02.png"));
  EXPECT_EQ(base->getScaleX(), 1);
  EXPECT_LT(base->getZOrder(), monster().getView()->getZOrder());
  // The blows cost the progress already made: 2.5 seconds go by, and then the full 1.9 seconds
  // before a shot start afresh.
  EXPECT_NEAR(secondsToNextVolley(), 2.5f + 1.9f, 0.1f);
}

TEST_F(Turret, PlaysItsIdleOnceAsItFallsAsleep) {
  for (const int monsterIdx : {kTurretOfBullet, kTurretOfBullet2}) {
    meet(monsterIdx, {280, 0});
    EXPECT_TRUE(monster().isRunAni(zald::ani::kIdle));
    run(5);
    EXPECT_FALSE(monster().isRunAni(zald::ani::kIdle));
  }
}

}  // namespace
