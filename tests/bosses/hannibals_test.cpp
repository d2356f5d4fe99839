/*
 * Pins down the attack patterns of three related bosses, mostly as angles between each shot and
 * the line from the boss to the hero. A test places the hero, waits for the animation that opens
 * an attack, and collects the shots up to the one that closes it. Some patterns depend on where
 * the hero stands, so he is moved in the middle of a fight to bring them on. The rest covers
 * waking, teleports, rage and the king's part in the ending.
 */
#include <gmock/gmock.h>

#include "bosses/boss_fight.h"
#include "enemies/behaviour_id.h"
#include "framework/effect.h"

namespace {

using namespace zald::ani;
using testing::FloatNear, testing::Pointwise;

constexpr int kBishop = BehaviourId::kHannibalMove;
constexpr int kKnight = BehaviourId::kHannibal2;
constexpr int kKing = BehaviourId::kHannibalKingMove;

struct Hannibals : testing::Test, test::BossFight {
  // Compares the shots in the order in which they were fired, and also fails when their number
  // differs. Half a degree of error is allowed.
  static void expectAngles(const std::vector<Fired>& shots, const std::vector<float>& degrees) {
    std::vector<float> actual;
    for (const Fired& shot : shots) actual.push_back(shot.degreesOffAim());
    EXPECT_THAT(actual, Pointwise(FloatNear(0.5f), degrees));
  }

  // Moves the hero once; he does not follow the boss afterwards.
  void keepHeroAt(Vec2 offset) { moveHeroTo(inRoom(monster()) + offset); }
  // Waits for the moment at which the boss vanishes, which is the start of the teleport and not
  // its end.
  bool recordTeleport() {
    return recordUntil([this] { return !monster().isVisible(); });
  }
};

TEST_F(Hannibals, AHitFromAfarWakesOnlyTheKing) {
  for (const int boss : {kBishop, kKnight, kKing}) {
    meet(boss, {290, 180});
    hit(1);
    // One check for both outcomes: the king has to leave his idle animation within 8 seconds, the
    // other two must not.
    EXPECT_EQ(watchUntil([this] { return !monster().isRunAni(kIdle); }, 8), boss == kKing) << boss;
  }
}

TEST_F(Hannibals, TheIndicatorsAndTheBubbleHaveTheirAnimationsAndDoNotEndThemselves) {
  const std::pair<EffectId, std::vector<eIdx>> kSignals[] = {
      {EffectId::kHannibalIndicator, {kSleep, kSkill1Ready, kSkill1, kSkill2Ready, kSkill2}},
      {EffectId::kHannibalKingIndicator,
       {kSleep, kSkill1Ready, kSkill1, kSkill2Ready, kSkill2, kSkill3Ready, kSkill3}},
      {EffectId::kHannibalKingGreeting, {kSleep, kIdle, kIdle2}},
  };
  for (const auto& [id, animations] : kSignals) {
    const zald::Effect* effect = zald::Effect::create({}, id);
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->hasEngines());
    for (const eIdx animation : animations) EXPECT_TRUE(effect->hasAni(animation)) << animation;
  }
}

TEST_F(Hannibals, TheBishopsZigZagWidensAndEachFanStartsOnTheOtherSide) {
  meet(kBishop, {0, 60});
  // A boss that stands still keeps the line to the hero fixed, so the angles can be compared with
  // plain numbers.
  monster().moveSpeed = 0;
  std::vector<Fired> shots;
  // The boss may open with another attack, so a second one is allowed. The 21 shots tell this
  // pattern from the others; if neither attack has them, the check below fails.
  for (int attack = 0; attack < 2 && shots.size() != 21; ++attack) {
    keepHeroAt({0, -60});
    shots = shotsBetween(kAttackReady, kAttackEnd);
  }
  // Three fans of seven shots. Within a fan the shots swing from side to side and go 9 degrees
  // further out each time, and the second fan is the mirror image of the first.
  expectAngles(shots,
               {0, -9, 18, -27, 36, -45, 54, 0, 9, -18, 27, -36, 45, -54, 0, -9, 18, -27, 36, -45, 54});
}

TEST_F(Hannibals, TheBishopLandsBesideTheHeroAndFiresThreeFans) {
  meet(kBishop, {0, 150}, zald::DIFFICULTY_EASY);
  ASSERT_TRUE(recordTeleport());
  EXPECT_FALSE(monster().isActiveB2Body());
  ASSERT_TRUE(recordUntil([this] { return monster().isVisible(); }, 0.35f));

  const GridCell landing = zone().positionToGridIdx(monster().getPosition());
  const GridCell heros = zone().positionToGridIdx(hero().getPosition());
  // The larger of the two differences is 1 for each of the eight cells around the hero, and 0 for
  // his own cell.
  EXPECT_EQ(std::max(std::abs(landing.x - heros.x), std::abs(landing.y - heros.y)), 1);

  monster().moveSpeed = 0;
  keepHeroAt({0, -100});
  // Three fans of four shots.
  EXPECT_EQ(shotsBetween(kAttack, kAttackEnd).size(), 12u);
}

TEST_F(Hannibals, TheKnightChargesThreeTimesAtAHeroWhoKeepsInFront) {
  meet(kKnight, {200, 0});
  alert();
  ASSERT_TRUE(recordUntil([this] { return monster().isRunAni(kSkill1); }));
  fired.clear();
  ASSERT_TRUE(recordUntil([this] {
    // Repeated with every check, so the hero stays at the left wall, in front of a knight who
    // charges to the left.
    moveHeroTo({16, 240});
    return monster().isRunAni(kSkill1End);
  }));

  // He charges to the left, and throws from his upper flank, his lower one, and then both.
  ASSERT_EQ(fired.size(), 4u);
  std::vector<bool> isAbove;
  for (const Fired& shot : fired) isAbove.push_back(shot.position.y > shot.bossCenter.y);
  // The first two charges throw one shot each and the third throws two, which makes four.
  EXPECT_THAT(isAbove, testing::ElementsAre(true, false, true, false));
}

TEST_F(Hannibals, TheKnightMarksTheHerosPlaceOnlyOnceHeHasApproachedAndCreepsWhileHeChecks) {
  meet(kKnight, {200, 0});
  const zald::ValueContainer& board = monster().getEngine(0)->blackboard();
  alert();
  ASSERT_TRUE(recordUntil([this] { return monster().isRunAni(kSkill1Idle); }));
  EXPECT_FALSE(board.contains(Key::kTargetPosition));
  ASSERT_TRUE(recordUntil([this] { return monster().isRunAni(kSkill1); }));
  EXPECT_TRUE(board.contains(Key::kTargetPosition));

  ASSERT_TRUE(recordUntil([this] { return monster().isRunAni(kSkill1Ready); }));
  // The creep lasts for a moment only: the speed is a tenth while he checks and is back one tick
  // later.
  EXPECT_FLOAT_EQ(monster().moveSpeed, monster().baseMoveSpeed * 0.1f);
  tick();
  EXPECT_FLOAT_EQ(monster().moveSpeed, monster().baseMoveSpeed);
}

TEST_F(Hannibals, TheKnightAnswersAHeroBehindHimWithThreeFans) {
  meet(kKnight, {150, 0});
  ASSERT_TRUE(recordUntil([this] { return monster().isRunAni(kSkill1); }));
  // The knight has begun his attack towards the left, so this puts the hero behind his back.
  moveHeroTo({620, inRoom(monster()).y});
  // Fans of three, four and three shots over the same 100 degrees, so the steps are 50, 33.3 and
  // 50.
  expectAngles(shotsBetween(kSkill2Ready, kSkill2End), {50, 0, -50, 50, 16.7f, -16.7f, -50, 50, 0, -50});
}

TEST_F(Hannibals, TheKnightsPairsAreWiderOnEasy) {
  meet(kKnight, {150, 0}, zald::DIFFICULTY_EASY);
  ASSERT_TRUE(recordUntil([this] { return monster().isRunAni(kSkill3); }));
  keepHeroAt({0, 100});
  // Five pairs, each centred on the hero, at 15, 30, 15, 45 and 7.5 degrees to either side.
  expectAngles(shotsBetween(kSkill3, kSkill3End), {15, -15, 30, -30, -15, 15, 45, -45, 7.5f, -7.5f});
}

TEST_F(Hannibals, TheKingOpensWithRingsThatSpreadAndTwist) {
  meet(kKing, {0, 100});
  const auto pillars = shotsBetween(kWakeup, kSkill1End);
  constexpr size_t kPerRing = 7;
  ASSERT_EQ(pillars.size(), 5 * kPerRing);
  const Vec2 center = pillars[0].bossCenter;
  for (size_t i = 0; i < pillars.size(); ++i) {
    const size_t ring = i / kPerRing;
    // The rings have radii of 32, 64, 96, 128 and 160.
    EXPECT_NEAR(pillars[i].distanceFromBoss(), 32 * (ring + 1), 0.1f);
    const float degrees = degreesBetween(pillars[0].position - center, pillars[i].position - center);
    // Each ring is turned by 10 degrees more than the one before. The remainder by 360 / 7 drops
    // the place within the ring, so any of its seven pillars may come first.
    EXPECT_NEAR(std::remainder(degrees - 10 * ring, 360.f / kPerRing), 0, 0.5f);
  }
}

TEST_F(Hannibals, TheKingsPincerStartsBeyondTheHero) {
  meet(kKing, {0, 100});
  const auto fangs = shotsBetween(kSkill3, kSkill3End);
  ASSERT_EQ(fangs.size(), 16u);
  // The direction from the king through the hero, continued on his far side.
  const Vec2 away = hero().getPosition() - monster().getBodyAreaCenter();
  for (size_t i = 0; i < fangs.size(); ++i) {
    const Vec2 fromHero = fangs[i].position - hero().getPosition();
    EXPECT_NEAR(fromHero.length(), 120, 0.1f);
    // The fangs come in pairs, one on each side of that line. The first pair is at 30 degrees and
    // the eighth, with i / 2 = 7, at 135.
    EXPECT_NEAR(std::abs(degreesBetween(away, fromHero)), 30 + 15 * (i / 2), 0.5f);
  }
}

TEST_F(Hannibals, TheKingShootsAfterEachOfFiveTeleportsAndEndsWithFans) {
  meet(kKing, {0, 100});
  ASSERT_TRUE(recordTeleport());
  fired.clear();
  // Five comets, one for each teleport, and then eight saws.
  ASSERT_TRUE(recordUntil([this] { return fired.size() == 13; }, 6));
  for (size_t i = 0; i < fired.size(); ++i)
    EXPECT_EQ(fired[i].projectile, i < 5 ? Projectile::kFastComet : Projectile::kFastSaw);
  // The king's centre differs from one comet to the next, which shows that he moved in between.
  for (size_t i = 1; i < 5; ++i) EXPECT_NE(fired[i].bossCenter, fired[i - 1].bossCenter);
}

TEST_F(Hannibals, RageInMidTeleportBringsTheKingBack) {
  meet(kKing, {0, 100});
  ASSERT_TRUE(recordTeleport());
  // Leaves 30 percent of his hit points, which is below the share of 0.4 at which he rages.
  hit(enemy().maxHp * 0.7f);
  tick(2);
  EXPECT_TRUE(monster().isRunAni(kWakeup2));
  // The teleport had hidden him and switched his body off, so the rage has to undo both.
  EXPECT_TRUE(monster().isVisible());
  EXPECT_TRUE(monster().isActiveB2Body());
}

TEST_F(Hannibals, TheKingOfTheEndingCastsOnceOnATriggerEvenWithNobodyToFace) {
  meetNpc(BehaviourId::kHannibalKingOfEnding, {0, 100});
  hit(1);
  // Empties what his engines have stored, so that the trigger finds him without a target.
  monster().clearEngineValues();
  EXPECT_FALSE(recordUntil([this] { return !monster().isRunAni(kIdle); }, 5));

  const float hp = monster().hp;
  monster().send(Message::TRIGGER);
  EXPECT_EQ(shotsBetween(kWakeup, kSkill1End).size(), 40u);
  // The record still holds the 40 shots of the cast, so a single further one would end this wait.
  EXPECT_FALSE(recordUntil([this] { return fired.size() > 40; }, 15));
  EXPECT_EQ(monster().hp, hp);
}

}  // namespace
