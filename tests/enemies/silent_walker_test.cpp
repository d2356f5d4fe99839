/*
 * Checks the rhythm of the silent walker's attacks, the shape of its bomb rings, and that dying in
 * the wind-up cancels both warning and bombs. The fixture counts walks between attacks from the
 * animations that play.
 */
#include <gmock/gmock.h>

#include "enemies/behaviour_id.h"
#include "player/bullets/bullet.h"
#include "support/monster_arena.h"

namespace {

using BehaviourId::kSilentWalker;
using namespace zald::ani;

struct SilentWalker : testing::Test, test::MonsterArena {
  int walksUntilAttack() {
    int walks = 0;
    bool wasWalking = false;
    EXPECT_TRUE(runUntil(
        [&] {
          const bool isWalking = monster().isRunAni(kMove);
          // Counts only the change into walking, so a walk that lasts many ticks adds 1.
          walks += isWalking && !wasWalking;
          wasWalking = isWalking;
          return walks > 0 && monster().isRunAni(kAttack);
        },
        20));
    return walks;
  }
};

TEST_F(SilentWalker, ThrowsAnEvenRingAfterOneWalkOrTwo) {
  for (const auto difficulty : {zald::DIFFICULTY_EASY, zald::DIFFICULTY_NORMAL}) {
    meet(kSilentWalker, {100, 0}, difficulty);
    // It may stroll into its own bombs.
    monster().hp = 9999;
    std::set<int> walks;
    std::set<int> ringSizes;
    for (int attack = 0; attack < 12; ++attack) {
      monster().setB2Position(inWorld(kHeroSpot));
      walks.insert(walksUntilAttack());
      tick(10);
      const std::vector<Bullet*> bombs = shotsOf(Projectile::kSporeBomb);
      ringSizes.insert(bombs.size());
      Vec2 sum;
      // Unit vectors spread evenly round a centre cancel out: four at right angles add up to zero,
      // while a gap in the ring leaves a remainder.
      for (const Bullet* bomb : bombs)
        sum += (bomb->getPosition() - monster().getBodyAreaCenter()).normalized();
      EXPECT_LT(sum.length(), 0.1f);
    }
    // Over twelve attacks both lengths must turn up and no other may.
    EXPECT_THAT(walks, testing::ElementsAre(1, 2));
    EXPECT_THAT(ringSizes, testing::ElementsAre(2 + difficulty, 3 + difficulty));
  }
}

TEST_F(SilentWalker, ItsWarningGoesOutWhenItDiesInTheWindUp) {
  meet(kSilentWalker, {100, 0});
  ASSERT_TRUE(runUntil([this] { return monster().isRunAni(kAttackReady); }));
  // The reference keeps the warning alive after its owner has gone, so it can still be asked
  // whether it runs.
  const RefPtr<Node> warning = monster().getChildByTag(gameNodeTag::EFFECT);
  ASSERT_TRUE(warning);
  hit(999);
  tick(3);
  EXPECT_FALSE(warning->isRunning());
  EXPECT_FALSE(runUntil([] { return !shotsOf(Projectile::kSporeBomb).empty(); }, 2));
}

}  // namespace
