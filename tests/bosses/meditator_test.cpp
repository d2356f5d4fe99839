/*
 * Plays out the fights with a two-stage boss and checks his waking, choice of attacks, shot
 * patterns, change of stage and rage. Most tests start with meet, provoke a state by a hit and
 * then step time until a given animation runs. For the patterns, shotsOfAttack pins boss and hero
 * in place until the attack opens and returns its recorded shots, whose number and geometry are
 * compared with the expected figures. The second stage can be met directly or reached by killing
 * the first.
 */
#include <algorithm>

#include "bosses/boss_fight.h"
#include "enemies/behaviour_id.h"
#include "framework/effect.h"

namespace {

using namespace zald::ani;
using namespace Projectile;
using BehaviourId::kMeditator, BehaviourId::kMeditatorEx;

struct Meditator : testing::Test, test::BossFight {
  static std::vector<Enemy*> secondStages() {
    std::vector<Enemy*> found;
    for (zaldNode* actor : tagged(gameNodeTag::ACTOR)) {
      // The tag alone does not prove that a node is an Enemy, so the cast is tested before idx is
      // read.
      auto* enemy = dynamic_cast<Enemy*>(actor);
      if (enemy && enemy->getInfo().idx == kMeditatorEx) found.push_back(enemy);
    }
    return found;
  }

  // The shots of one kind in the next such attack, with the hero kept at this offset until it begins.
  std::vector<Fired> shotsOfAttack(eIdx first, eIdx last, int projectile, Vec2 heroOffset) {
    // The check has a side effect: until the attack opens, each call puts both fighters back, so
    // that the distance keeps favouring it. Once it has opened, the early return leaves the hero
    // where he was last put.
    const auto hasBegun = [&] {
      if (monster().isRunAni(first)) return true;
      monster().setB2Position(inWorld(kHeroSpot));
      moveHeroTo(kHeroSpot + heroOffset);
      return false;
    };
    EXPECT_TRUE(recordUntil(hasBegun));
    std::vector<Fired> shots = shotsBetween(first, last);
    std::erase_if(shots, [&](const Fired& shot) { return shot.projectile != projectile; });
    return shots;
  }

  void enrageSecondStage() {
    meet(kMeditatorEx, {0, 100});
    // The second stage has no active body while it rises, so the hit has to wait for one.
    ASSERT_TRUE(runUntil([&] { return monster().isActiveB2Body(); }, 5));
    // Leaves 30 percent of the health, which is enough to bring on the rage.
    hit(enemy().maxHp * 0.7f);
  }
};

TEST_F(Meditator, SaysFiveLinesBeforeHeWakesUnlessHeIsHit) {
  const auto isWaking = [&] { return monster().isRunAni(kWakeup); };
  meet(kMeditator, {0, 100});
  // Five lines of 0.72 + 1 seconds each come to 8.6 seconds.
  EXPECT_NEAR(secondsUntil(isWaking), 5 * (0.72f + 1), 0.6f);

  meet(kMeditator, {0, 100});
  run(1);
  hit(1);
  EXPECT_LT(secondsUntil(isWaking), 0.1f);
}

TEST_F(Meditator, TheDistanceDecidesWhatIsChosenAndNothingIsChosenTwiceRunning) {
  struct Case {
    int monsterIdx;
    float shareOfRange;
    std::set<eIdx> choices;
  };
  const Case cases[] = {
      {kMeditator, 0.25f, {kSkill1Ready, kSkill3Ready}},
      {kMeditator, 0.6f, {kSkill1Ready, kSkill2, kSkill3Ready}},
      {kMeditator, 0.9f, {kMove, kSkill2}},
      {kMeditatorEx, 0.7f, {kSkill2Ready, kSkill3Ready, kSkill4Ready}},
      {kMeditatorEx, 0.9f, {kSkill1Ready, kSkill2Ready}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.monsterIdx << " at " << each.shareOfRange);
    meet(each.monsterIdx, {0, 100});
    const auto holdPlaces = [&] {
      // The health is refilled each time, so the hits that end chases cannot add up to a rage or a
      // death and change the choices.
      enemy().hp = enemy().maxHp;
      monster().setB2Position(inWorld(kHeroSpot));
      moveHeroTo(kHeroSpot + Vec2{each.shareOfRange * monster().stat->distanceForAttack, 0});
    };
    const auto opening = [&] {
      for (const eIdx id : {kMove, kSkill1Ready, kSkill2Ready, kSkill3Ready, kSkill4Ready, kSkill2}) {
        if (monster().isRunAni(id)) return id;
      }
      // Stands for no opening at all, which lets the loop below wait for the next one.
      return kNone;
    };

    std::vector<eIdx> chosen;
    // Twelve picks give each of the two or three choices ample chance to turn up.
    while (chosen.size() < 12) {
      ASSERT_TRUE(runUntil([&] { return holdPlaces(), opening() != kNone; }, 20));
      chosen.push_back(opening());
      // Only a hit ends a chase that gets nowhere.
      if (chosen.back() == kMove) hit(1);
      // Waiting for the idle pose keeps one attack from being read as two picks in a row.
      ASSERT_TRUE(runUntil([&] { return holdPlaces(), monster().isRunAni(kIdle); }, 20));
    }
    // Equal sets prove both things: nothing outside the list was chosen, and nothing in it was
    // left out.
    EXPECT_EQ(std::set(chosen.begin(), chosen.end()), each.choices);
    EXPECT_EQ(std::ranges::adjacent_find(chosen), chosen.end());
  }
}

TEST_F(Meditator, TheFanWidensFromSideToSideThroughAllItsVolleys) {
  meet(kMeditator, {0, 100}, zald::DIFFICULTY_EASY);
  hit(1);
  ASSERT_TRUE(recordUntil([&] { return monster().isRunAni(kSkill1); }));
  fired.clear();

  // The hero is kept due east, and each shot is read once it is under way.
  std::vector<float> angles;
  std::set<Bullet*> read;
  recordUntil([&] {
    // Places are set by position but aimed by body centre, so the difference between the hero's
    // two points is taken off. His centre ends up 150 to the right of the boss's.
    moveHeroTo(inRoom(hero()) + monster().getBodyAreaCenter() + Vec2{150, 0} - hero().getBodyAreaCenter());
    for (Bullet* shot : shotsOf(kSlowShot)) {
      // A shot that hardly moves has no usable direction yet and is tried again on a later check.
      // The insertion succeeds once per shot, so none is read twice, and the angles keep the order
      // in which shots got under way.
      if (shot->getLinearVelocity().length() > 1 && read.insert(shot).second)
        angles.push_back(degreesBetween({1, 0}, shot->getLinearVelocity()));
    }
    return monster().isRunAni(kSkill1End);
  });

  ASSERT_EQ(angles.size(), 12u);
  // The sign alternates while the size grows by 2.52 degrees a shot: 0, -2.52, 5.04, -7.56 and so
  // on, up to -27.72 for the twelfth.
  for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], i * (i % 2 ? -2.52f : 2.52f), 0.5f) << i;
}

TEST_F(Meditator, TheSecondStageComesOnceWheneverTheHeroLeavesDuringTheDeath) {
  // While he shakes, in his gesture, in the wait after it, and in the very tick of the change.
  for (const float seconds : {2.f, 5.5f, 7.5f, 20.f}) {
    SCOPED_TRACE(seconds);
    meet(kMeditator, {0, 100});
    hit(enemy().maxHp);
    // The wait stops as soon as the second stage exists, so the 20 second case leaves in the tick
    // of the change and the shorter ones before it.
    runUntil([] { return !secondStages().empty(); }, seconds);
    const Vec2 spot = monster().getPosition();
    leaveAndReturn();
    run(12);

    ASSERT_EQ(secondStages().size(), 1u);
    EXPECT_EQ(zone().getEnemyCount(), 1);
    // The first stage's death must not count as a loss, since its successor is still to be beaten.
    EXPECT_EQ(countedDown(), 0);
    EXPECT_TRUE(secondStages()[0]->isActiveB2Body());
    // When the change was still to come, the successor has to appear near the place where the
    // first stage was dying.
    if (seconds < 8) {
      EXPECT_LT(secondStages()[0]->getPosition().distance(spot), 60);
    }
  }
}

TEST_F(Meditator, TheSecondStageRisesUntouchableSeesAcrossTheRoomAndLeavesTheFinalGem) {
  meet(kMeditator, {280, 200});
  moveHeroTo({20, 20});
  hit(enemy().maxHp);
  ASSERT_TRUE(runUntil([] { return !secondStages().empty(); }, 10));
  // The reference is taken at once, as the checks below follow this one enemy through its rise.
  const RefPtr<Enemy> risen = secondStages()[0];

  run(1);
  EXPECT_TRUE(risen->isRunAni(kWakeup));
  EXPECT_FALSE(risen->isActiveB2Body());
  EXPECT_TRUE(runUntil([&] { return risen->isActiveB2Body(); }, 2));
  EXPECT_EQ(risen->itemIdxs, std::vector{121});
}

TEST_F(Meditator, TheRageOutlastsTheHerosAbsence) {
  enrageSecondStage();
  run(3);
  leaveAndReturn();
  // Forgets what was seen before the absence, so that the checks below judge the time after the
  // return alone.
  seen = {};
  // The condition is never met, so this watches for the full 20 seconds.
  watchUntil([] { return false; }, 20);
  EXPECT_TRUE(seen.animations.contains(kIdle2));
  EXPECT_FALSE(seen.animations.contains(kIdle));
  EXPECT_FALSE(seen.animations.contains(kWakeup2));
}

TEST_F(Meditator, InRageTheStreamEndsInTwoRingsAndTheOrbsSweepSixteenTimes) {
  enrageSecondStage();
  // The stream gives 16 shots and the two closing rings 8 each, 32 in all.
  EXPECT_EQ(shotsOfAttack(kSkill5Ready, kSkill5End, kHighLob, {200, 0}).size(), 16u + 2 * 8);

  const std::vector<Fired> sweep = shotsOfAttack(kSkill7Ready, kSkill7End, kFastShot, {100, 0});
  EXPECT_EQ(sweep.size(), 16u * 3);
  // Each of the 48 shots must leave from an orb's distance, about 32 from the boss, and not from
  // his centre.
  for (const Fired& shot : sweep) EXPECT_NEAR(shot.distanceFromBoss(), 32, 8);
}

TEST_F(Meditator, TheWingsSpreadFromJustBehindItToFarOut) {
  meet(kMeditatorEx, {0, 100});
  const std::vector<Fired> bolts = shotsOfAttack(kSkill2Ready, kSkill2, kFastBolt, {200, 0});
  ASSERT_EQ(bolts.size(), 12u);
  // The first and last pairs are compared as bolt index, distance behind and distance aside. The
  // hero stands to the right, so behind means negative x. Each pair has one bolt per wing, and the
  // absolute value leaves open which side comes first.
  for (const auto& [bolt, behind, aside] : {std::tuple{0, 31, 22}, {1, 31, 22}, {10, 4, 130}, {11, 4, 130}}) {
    const Vec2 offset = bolts[bolt].position - bolts[bolt].bossCenter;
    EXPECT_NEAR(offset.x, -behind, 5) << bolt;
    EXPECT_NEAR(std::abs(offset.y), aside, 5) << bolt;
  }
}

TEST_F(Meditator, InRageTwoRingsOfWispsCloseAroundWhereTheHeroStood) {
  enrageSecondStage();
  const std::vector<Fired> wisps = shotsOfAttack(kSkill8Ready, kSkill8End, kFastWisp, {100, 0});
  ASSERT_EQ(wisps.size(), 32u);
  const Vec2 center = hero().getBodyAreaCenter();
  for (size_t i = 0; i < wisps.size(); ++i) {
    // The first 16 wisps form the inner ring at 100, the other 16 the outer one at 132.
    EXPECT_NEAR(wisps[i].position.distance(center), i < 16 ? 100 : 132, 3) << i;
    // The integer division gives both wisps of a pair the same step: for i = 5, 5 / 2 = 2, so 45
    // degrees is taken off.
    const float turn = degreesBetween({1, 0}, wisps[i].position - center) - i % 16 / 2 * 22.5f;
    // The two wisps of a pair stand opposite each other, and the remainder by 180 makes both come
    // out near 0. Eight steps of 22.5 degrees thus cover the whole circle.
    EXPECT_NEAR(std::remainder(turn, 180.f), 0, 4) << i;
  }
}

TEST_F(Meditator, TheSweepingDashEndsWithoutWhatHangsOnTheBoss) {
  meet(kMeditatorEx, {0, 100});
  ASSERT_TRUE(recordUntil([&] { return monster().isRunAni(kSkill3Idle); }));
  // Stands in for whatever effect may be attached to the boss during the dash; the reference keeps
  // it valid for the last check even if it has been removed.
  RefPtr<zald::Effect> hanging{zald::Effect::create({}, EffectId::kShotCharge)};
  ASSERT_TRUE(hanging);
  monster().addChild(hanging.get());
  ASSERT_TRUE(recordUntil([&] { return monster().isRunAni(kSkill3End); }));
  run(0.1f);
  EXPECT_NE(hanging->getParent(), &monster());
}

TEST_F(Meditator, ARageInMidAttackPutsOutTheOrbsAndRestoresTheSpeed) {
  // An orb is recognised as a visible effect that has an attack animation, so one that is merely
  // hidden counts as put out.
  const auto orbCount = [] {
    return std::ranges::count_if(zone().getPlayLayer()->getChildren(), [](const auto& node) {
      return node->getTag() == gameNodeTag::EFFECT && node->isVisible() &&
             zald::animationOf(node)->hasAni(kAttack);
    });
  };
  meet(kMeditatorEx, {0, 100});
  ASSERT_TRUE(recordUntil([&] { return monster().isRunAni(kSkill3Idle); }));
  EXPECT_EQ(orbCount(), 3);

  hit(enemy().maxHp * 0.7f);
  run(0.1f);
  EXPECT_EQ(orbCount(), 0);
  // The dash changes the speed, and a rage that cuts it off must still put the base value back.
  EXPECT_EQ(monster().moveSpeed, monster().baseMoveSpeed);
}

}  // namespace
