/*
 * Checks a boss star that throws seeds from which more enemies grow, and two lesser stars that
 * bounce about the room. Much depends on how many enemies the room holds, so fillRoomTo sets that
 * number before the behaviour is watched.
 */
#include <gmock/gmock.h>

#include "player/bullets/bullet.h"
#include "support/monster_arena.h"

namespace {

constexpr int kKing = 1301;
constexpr int kSmallStar = 1303;
constexpr int kShootingStar = 1304;
constexpr Vec2 kOutOfSight{-230, 0};

struct Stars : testing::Test, test::MonsterArena {
  static void fillRoomTo(int enemies) {
    // Each spawn raises the count, which both ends the loop and moves the next star 40 to the
    // right, so they do not start in one heap.
    while (zone().getEnemyCount() < enemies)
      Enemy::spawn(kSmallStar, inWorld({30.f + 40 * zone().getEnemyCount(), 420}));
  }
  static bool throwsSeeds() { return !shotsOf(Projectile::kStarSeed).empty(); }
};

TEST_F(Stars, AHitStartsTheKingsSummonsButNotHisFlight) {
  meet(kKing, kOutOfSight);
  hit(1);
  EXPECT_NEAR(secondsUntil(throwsSeeds), 2 + 0.55, 0.1);
  EXPECT_EQ(shotsOf(Projectile::kStarSeed).size(), 2u);
  EXPECT_EQ(speed(), 0);
  // The king and one enemy from each of his two seeds.
  EXPECT_TRUE(runUntil([] { return zone().getEnemyCount() == 3; }, 3));
}

TEST_F(Stars, TheKingRagesBelowThirtyPercentAndMindsTheRoomsLimit) {
  meet(kKing, kOutOfSight);
  fillRoomTo(13);
  // Exactly 30 percent is not yet rage; the hit of 1 further down crosses the line.
  enemy().hp = enemy().maxHp * 0.3f;
  alert();
  EXPECT_FALSE(runUntil(throwsSeeds, 5));
  EXPECT_EQ(monster().moveSpeed, monster().baseMoveSpeed);
  const auto& parts = monster().getView()->getChildren();
  ASSERT_EQ(parts.size(), 2u) << "his points and his face must not end by themselves";

  hit(1);
  tick(2);
  for (Node* part : parts) EXPECT_TRUE(zald::animationOf(part)->isRunAni(zald::ani::kIdle2));
  // The room is as full as before, when he threw nothing for 5 seconds, so rage must raise the
  // limit.
  EXPECT_TRUE(runUntil(throwsSeeds, 1.5f));
  EXPECT_EQ(monster().moveSpeed, monster().baseMoveSpeed * 3);
  ASSERT_TRUE(runUntil([] { return zone().getEnemyCount() >= 14; }));
}

TEST_F(Stars, AStarBouncesAlongTheDiagonalsWithoutSticking) {
  meet(kSmallStar, {100, 50});
  watchUntil([] { return false; }, 40);
  // A star caught on a wall or in a corner would fall short of nine tenths of the full distance.
  EXPECT_GT(seen.travelled, 40 * monster().baseMoveSpeed * 0.9);
  ASSERT_TRUE(runUntil([this] { return speed() > monster().baseMoveSpeed * 0.99; }));
  // Equal speeds along both axes mean a diagonal course.
  EXPECT_NEAR(std::abs(monster().getLinearVelocity().x), std::abs(monster().getLinearVelocity().y), 2);
}

TEST_F(Stars, EachHitSlowsAStarAnewAndItsWobbleEndsInShape) {
  meet(kSmallStar, {100, 50});
  hit(1);
  run(0.2f);
  hit(1);
  EXPECT_EQ(monster().moveSpeed, monster().baseMoveSpeed * 0.5f);
  // Measured from the second hit. If the slowing still ran from the first, it would end 0.2
  // seconds sooner.
  EXPECT_NEAR(secondsUntil([this] { return monster().moveSpeed == monster().baseMoveSpeed; }), 0.3, 0.04);
  EXPECT_NE(monster().getViewScaleX(), 1);
  run(2);
  EXPECT_EQ(monster().getViewScaleX(), 1);
  EXPECT_EQ(monster().getViewScaleY(), 1);
}

TEST_F(Stars, AShootingStarThrowsStarsOnlyWhileTheRoomIsNotCrowded) {
  meet(kShootingStar, {100, 50});
  EXPECT_TRUE(runUntil(throwsSeeds, 120));

  meet(kShootingStar, {100, 50});
  fillRoomTo(8);
  // The lobs hurt stars too.
  for (zaldNode* star : tagged(gameNodeTag::ACTOR)) static_cast<Enemy*>(star)->hp = 10000;
  EXPECT_FALSE(watchUntil(throwsSeeds, 60));
  // The star did attack in that minute, so the lack of seeds comes from the crowd and not from
  // idleness.
  EXPECT_THAT(seen.projectiles, testing::Contains(Projectile::kLob));
}

}  // namespace
