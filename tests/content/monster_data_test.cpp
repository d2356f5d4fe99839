// The rules that the monster table has to keep.

#include <algorithm>

#include <gmock/gmock.h>

#include "enemies/behaviour_id.h"
#include "framework/effect.h"
#include "platform/sprite_cache.h"
#include "player/bullets/projectiles.h"
#include "player/bullets/recipes.h"
#include "save/difficulty.h"
#include "support/played_game.h"
#include "tables/monster_info.h"
#include "tables/projectile_info.h"

namespace {

using namespace BehaviourId;
using namespace zald::ani;
using common::monsterInfo;

// Each value is a bit of its own, so that a row can join several with |: kSleeps | kMelee is 3. A
// further trait would have to take 8, the next free bit.
enum Trait {
  // Needs a sensor to wake it.
  kSleeps = 1,
  // Hurts by touch.
  kMelee = 2,
  // Has a dying state, and so needs "customDead"; without one the corpse would stay and the doors never open.
  kEndsItsOwnDeath = 4,
};

// What a behaviour needs of the records that list it.
struct Needs {
  // The id as it stands in a record's behaviourIds. An id may have one row in kNeeds at most,
  // since a second would make needsOf return more rows than the monster has behaviours.
  int behaviour;
  // Trait bits joined with |; 0 asks for nothing.
  int traits = 0;
  // All that it plays or waits on.
  std::vector<eIdx> animations;
  // The other engine of a kind that has two.
  int partner = 0;
  // Its fastest move, as a multiple of the record's speed.
  float dash = 1;
};

// clang-format off
const Needs kNeeds[] = {
    {kShip01, kSleeps},
    {kShip02, kSleeps, {kIdle, kMove}},
    {kSoldier, kSleeps | kMelee, {kIdle, kMove, kMoveFront, kMoveSide, kMoveBack}},
    {kSoldierMagician, kSleeps, {kIdle, kMove, kAttack}},
    {kSoldierCaptain, kSleeps, {kIdle, kMove}},
    {kCubeGolem, kSleeps, {kIdle, kMove, kAttackReady, kAttack}},
    {kCrystalGolemMove, kSleeps, {kIdle}, kCrystalGolemAttack},
    {kCrystalGolemAttack, kSleeps, {kIdle}, kCrystalGolemMove},
    {kDeadEyeMove, kSleeps | kEndsItsOwnDeath, {kIdle, kMoveReady, kMoveEnd}, kDeadEyeAttack},
    {kDeadEyeAttack, kSleeps, {kIdle, kAttackReady}, kDeadEyeMove},
    {kEvilEyeMove, kSleeps, {kIdle}, kEvilEyeAttack},
    {kEvilEyeAttack, kSleeps, {kIdle, kMoveReady, kMove}, kEvilEyeMove, 10},
    {kFly, kSleeps | kMelee, {kIdle}},
    {kFlyRed, kSleeps | kMelee, {kIdle}},
    {kFlyBomb, kSleeps | kEndsItsOwnDeath, {kIdle}},
    {kHandOfUnder, kSleeps | kMelee, {kIdle, kMove, kAttackReady, kAttack, kAttackEnd}},
    {kGuard, kSleeps, {kSleep, kWakeup, kIdle, kAttack, kDamaged}},
    {kSlimeBlind, kMelee, {kIdle, kMoveFrontReady, kMoveFront, kMoveSideReady, kMoveSide, kMoveBackReady, kMoveBack, kDamaged}},
    {.behaviour = kSlimeRush, .traits = kSleeps | kMelee, .animations = {kIdle, kMoveReady, kMove, kMoveEnd, kDamaged}, .dash = 2},
    {kSlimeOfEnding, 0, {kIdle, kIdle2, kMoveSideReady, kMoveSide, kWakeup}},
    {kTurretOfBullet, kSleeps, {kIdle}},
    {kTurretOfBullet2, kSleeps, {kIdle}},
    {kSpider, kSleeps | kMelee, {kIdle, kMoveReady, kMove}},
    {kSilentWalker, kEndsItsOwnDeath, {kIdle, kMove, kAttackReady, kAttack}},
    {kZombie, kSleeps | kMelee | kEndsItsOwnDeath, {kIdle, kMove, kAttack, kDamaged}},
    {kMotherGolem, kSleeps | kEndsItsOwnDeath, {kWakeup, kIdle}},
    {kSlimeOfBlackKing, kSleeps | kMelee | kEndsItsOwnDeath, {kSleep, kWakeup, kIdle, kIdle2, kAttack, kAttackReady, kAttack2}},
    {kSlimeOfBatKing, kSleeps | kMelee | kEndsItsOwnDeath,
     {kSleep, kWakeup, kIdle, kAttack, kAttackReady, kAttack2, kAttack2Ready, kSkill1, kSkill1Ready, kSkill2, kSkill2Ready}},
    {kHannibalMove, kSleeps, {}, kHannibalAttack},
    {kHannibalAttack, kEndsItsOwnDeath, {kIdle, kAttack, kAttackReady, kAttackEnd, kAttack2}, kHannibalMove},
    {kHannibal2, kSleeps | kMelee | kEndsItsOwnDeath,
     {kIdle, kSkill1, kSkill1Ready, kSkill1End, kSkill1Idle, kSkill2, kSkill2Ready, kSkill2End, kSkill3, kSkill3End}},
    {kHannibalKingMove, 0, {}, kHannibalKingAttack},
    {kHannibalKingAttack, kSleeps | kEndsItsOwnDeath,
     {kIdle, kWakeup, kSkill1, kSkill1Ready, kSkill1End, kSkill3, kSkill3Ready, kSkill3End,
      kIdle2, kWakeup2, kSkill4, kSkill4Ready, kSkill4End, kSkill6, kSkill6Ready, kSkill6End}, kHannibalKingMove},
    {kHannibalKingOfEnding, 0, {kIdle, kWakeup, kSkill1, kSkill1Ready, kSkill1End}},
    {kHungryEyes, kSleeps | kMelee | kEndsItsOwnDeath, {kIdle, kIdle2, kSleep, kAttackReady, kAttackEnd, kAttack2Ready, kAttack2End}},
    {kHungryEyesBody, kMelee | kEndsItsOwnDeath, {kIdle2}},
    {kStarOfAglyKingMove, kSleeps | kMelee, {kIdle}, kStarOfAglyKingBattle, 3},
    {kStarOfAglyKingMove2, kMelee, {kIdle}},
    {kStarOfAglyKingBattle, kSleeps | kEndsItsOwnDeath, {kIdle}},
    {kStarOfAglyBattle, kEndsItsOwnDeath, {kIdle}},
    {kStarOfAgly2Battle, kEndsItsOwnDeath, {kIdle, kAttackReady}},
    {kMeditator, kSleeps | kEndsItsOwnDeath,
     {kIdle, kMove, kSleep, kWakeup, kDamaged, kDying, kBuff, kSkill1, kSkill1Ready, kSkill1Idle, kSkill1End,
      kSkill2, kSkill2End, kSkill3Ready, kSkill3End}},
    {kMeditatorEx, kSleeps | kEndsItsOwnDeath,
     {kIdle, kWakeup, kSkill1Ready, kSkill1End, kSkill2, kSkill2Ready, kSkill2End,
      kSkill3, kSkill3Ready, kSkill3Idle, kSkill3End, kSkill4Ready, kSkill4End,
      kIdle2, kWakeup2, kSkill5Ready, kSkill5End, kSkill6, kSkill6Ready, kSkill6End,
      kSkill7, kSkill7Ready, kSkill7Idle, kSkill7End, kSkill8Ready, kSkill8End}},
    {kShopMaster, 0, {kIdle}},
    {kLabChief, 0, {kIdle, kIdleFront, kIdleSide, kWakeup, kAttack, kAttack2, kMove, kMoveSide}},
    {kLabChiefA, 0, {kIdle, kIdleSide, kIdleBack, kMove}},
    {kDamagedKnockback},
};
// clang-format on

// The soldier, the magician and the scout ship, whom only a script's order wakes.
constexpr int kAwaitOrders[] = {101, 103, 104};
// The physics moves no body faster.
constexpr float kTopSpeed = 109;

// Each test walks the monster table through forEachMonster and looks up what the record's
// behaviours need in kNeeds. The helpers are static so that the lambdas can call them without a
// capture.
struct MonsterData : testing::Test, test::PlayedGame {
  template <class Check>
  static void forEachMonster(Check check) {
    for (const auto& [idx, monster] : common::monsterInfoTable::all()) {
      SCOPED_TRACE("monster " + std::to_string(idx));
      // The hero has a row in the same table, but these rules are not applied to it.
      if (idx != monsterInfo::kHeroIdx) check(*monster);
    }
  }

  // Gathers the rows of kNeeds whose behaviour the monster lists, in the order of kNeeds and not
  // of the record. A behaviour without a row leaves no trace here, and one listed twice still
  // yields a single row.
  static std::vector<Needs> needsOf(const monsterInfo& monster) {
    std::vector<Needs> all;
    for (const Needs& needs : kNeeds) {
      if (lists(monster, needs.behaviour)) all.push_back(needs);
    }
    return all;
  }

  static bool lists(const monsterInfo& monster, int behaviour) {
    return std::ranges::count(monster.behaviourIds, behaviour) > 0;
  }

  // One behaviour with the trait is enough to give it to the whole monster.
  static bool has(const monsterInfo& monster, Trait trait) {
    // The mask leaves the asked bit or zero: traits of 6 hold kEndsItsOwnDeath, as 6 & 4 is 4,
    // while traits of 3 do not, as 3 & 4 is 0.
    return std::ranges::any_of(needsOf(monster),
                               [trait](const Needs& needs) { return needs.traits & trait; });
  }
};

TEST_F(MonsterData, EveryBehaviourHasItsAnimationsAndItsPartner) {
  forEachMonster([](const monsterInfo& monster) {
    // The other tests lean on this one: a behaviour without a row has no needs, so they would pass
    // without checking it. With three behaviours and a row for two, this compares 2 with 3 and
    // fails. That is why even kDamagedKnockback, which needs nothing, has a row.
    EXPECT_EQ(needsOf(monster).size(), monster.behaviourIds.size()) << "each behaviour needs a row in kNeeds";
    for (const Needs& needs : needsOf(monster)) {
      for (const eIdx id : needs.animations)
        EXPECT_TRUE(monster.animation.animations.contains(id)) << "lacks animation " << id;
      // A partner of 0 means that the behaviour works alone. Both halves of a pair name each other
      // in kNeeds, so a record that lists just one of them fails whichever it is.
      EXPECT_TRUE(!needs.partner || lists(monster, needs.partner)) << "lacks behaviour " << needs.partner;
    }
  });
}

TEST_F(MonsterData, CustomDeadIsSetExactlyWhereABehaviourEndsTheDeath) {
  forEachMonster([](const monsterInfo& monster) {
    // An equality, so it fails both for a flag that no behaviour backs and for a behaviour that
    // lacks its flag.
    EXPECT_EQ(monster.data["customDead"].asBool(), has(monster, kEndsItsOwnDeath));
  });
}

TEST_F(MonsterData, SleepersCanWakeAndBrawlersCanHurt) {
  forEachMonster([](const monsterInfo& monster) {
    // The records in kAwaitOrders are let off by their own number, not by behaviour, so another
    // monster with the same behaviour still needs a sensor.
    const bool needsSensor = has(monster, kSleeps) && std::ranges::count(kAwaitOrders, monster.idx) == 0;
    // Reads as "if it needs a sensor, then both sides are above zero"; a monster that needs none
    // may have any size. The line below is built the same way.
    EXPECT_TRUE(!needsSensor || (monster.sensorSize.width > 0 && monster.sensorSize.height > 0));
    EXPECT_TRUE(!has(monster, kMelee) || monster.contactDamage["type"].asInt() > 0);
  });
}

TEST_F(MonsterData, BothDifficultiesHaveHitPointsAndASpeedThatTheBodyCanReach) {
  forEachMonster([](const monsterInfo& monster) {
    for (const int difficulty : {zald::DIFFICULTY_EASY, zald::DIFFICULTY_NORMAL}) {
      const auto& stat = *monster.getStat(difficulty);
      EXPECT_GT(stat.hpAmount, 0);
      // The rows are checked one by one, so the largest dash sets the limit. With a dash of 1 the
      // record's speed may go up to 109, with 2 up to 54.5, and with 10 only up to 10.9.
      for (const Needs& needs : needsOf(monster)) EXPECT_LE(stat.spd * needs.dash, kTopSpeed);
    }
  });
}

TEST_F(MonsterData, WhatScoresCanBeShownInTheResult) {
  forEachMonster([](const monsterInfo& monster) {
    EXPECT_TRUE(spriteCache().getFrame(monster.animation.base));
    // The portrait is asked for only where the score is not zero; the base frame above is needed
    // by all of them.
    EXPECT_TRUE(monster.score == 0 || spriteCache().getFrame(monster.data["portrait"].asString()));
  });
}

// Their feeler is as long as the way to a corner, and has to reach a wall that they meet on a diagonal.
TEST_F(MonsterData, BouncersHaveSquareBodies) {
  forEachMonster([](const monsterInfo& monster) {
    if (!lists(monster, kHungryEyes) && !lists(monster, kStarOfAglyKingMove) &&
        !lists(monster, kStarOfAglyKingMove2))
      return;
    EXPECT_EQ(monster.bodyShape, common::eBodyShapeType::kBox);
    // A 40 by 40 body has its corner 28.3 from the centre, and a feeler of that length at 45
    // degrees reaches 20 sideways, just to the edge. In a 60 by 20 body the corner is 31.6 away,
    // which at 45 degrees reaches only 22.4 sideways, short of the edge at 30.
    EXPECT_EQ(monster.bodyRect.size.width, monster.bodyRect.size.height);
  });
}

TEST_F(MonsterData, LobsFlyInAnArcAndSeedsHatchIntoMonsters) {
  using namespace Projectile;
  using enum AI::BulletEngine::Recipe;
  // Only the first entry spells out the pair, and the others take their type from it, so it has to
  // keep the explicit form if the list is reordered.
  for (const auto& [idx, recipe] : {std::pair{kLob, kLobToPoint},
                                    {kHighLob, kLobToPoint},
                                    {kStarSeed, kLobAndSummon},
                                    {kSlimeEgg, kLobAndSummon}}) {
    SCOPED_TRACE("projectile " + std::to_string(idx));
    const auto projectile = common::projectileInfoTable::get(idx);
    // Ends the whole test on a missing record, because the lines below dereference it; the
    // projectiles after it are then not checked.
    ASSERT_TRUE(projectile);
    EXPECT_THAT(projectile->behaviourIds, testing::Contains(static_cast<int>(recipe)));

    const std::vector<int> brood = projectile->stat["summon"].asInts();
    // Holds in both directions: a seed must name at least one monster, and a plain lob must name
    // none. For a lob the loop below therefore has nothing to do.
    EXPECT_EQ(brood.empty(), recipe != kLobAndSummon);
    for (const int monsterIdx : brood) EXPECT_TRUE(common::monsterInfoTable::get(monsterIdx)) << monsterIdx;
  }
}

// Shows two groups of effects side by side, lets the game run once for all of them, and then
// expects the first group still running and the second finished. A new effect belongs in the first
// group if something else has to end it, and in the second if it ends by itself.
TEST_F(MonsterData, EffectsEndThemselvesExactlyWhereNoBehaviourEndsThem) {
  using enum EffectId;
  // An effect that has to outlast the run. With an empty list of animations it is tested for that
  // alone.
  struct Kept {
    EffectId id;
    // All that its monster plays on it.
    std::vector<eIdx> animations;
  };
  // clang-format off
  const Kept kept[] = {
      {kShotCharge}, {kBoltCharge, {kWakeup, kIdle}}, {kGemCharge, {kIdle, kAttack}}, {kStarOrb, {kIdle, kAttack}},
      {kFretMarker, {kIdle}}, {kIdeaMarker, {kIdle}}, {kHumming}, {kSightRay},
      {kHannibalIndicator, {kSleep, kSkill1, kSkill1Ready, kSkill2, kSkill2Ready}},
      {kHannibalKingIndicator, {kSleep, kSkill1, kSkill1Ready, kSkill2, kSkill2Ready, kSkill3, kSkill3Ready}},
      {kHannibalKingGreeting, {kSleep, kIdle, kIdle2}},
      {kMeditatorBubble, {kSleep, kWakeup, kSkill1, kSkill2, kSkill3, kSkill4}},
      {kStarKingCore, {kIdle2}}, {kStarKingCap, {kIdle2}}, {kStarIris, {kIdle2}}, {kStarEye},
      {kSmallStarCore}, {kSmallStarCap}, {kShootingStarCore}, {kShootingStarCap},
  };
  // clang-format on
  const auto show = [](EffectId id) {
    // The counted reference keeps the effect alive until the checks at the end, even if the zone
    // has let go of it by then.
    const RefPtr<zald::Effect> effect = zald::Effect::create(hero().getPosition(), id, &hero());
    Play::addChildToPlayZone(effect);
    return effect;
  };

  // Has to come before the first call of show, which places the effect at the hero's position and
  // adds it to the play zone.
  enterArena();
  std::vector<std::pair<EffectId, RefPtr<zald::Effect>>> passing, staying;
  for (const auto& [id, animations] : kept) {
    // The reference points into the vector and may dangle after the next emplace_back, so it is
    // used only within this round of the loop.
    const auto& effect = staying.emplace_back(id, show(id)).second;
    // A null here ends the test, since hasAni is called through the pointer just below.
    ASSERT_TRUE(effect) << "effect " << static_cast<int>(id);
    for (const eIdx ani : animations)
      EXPECT_TRUE(effect->hasAni(ani)) << "effect " << static_cast<int>(id) << " lacks animation " << ani;
  }
  for (const EffectId id :
       {kExplosion, kHitSpark, kTeleport, kSlimeMeal, kAlarmBubble, kAngerBubble, kQuarryBubble, kHelloBubble,
        kFriendsBubble, kSupperBubble, kHeartbreakBubble, kTalkOfKing, kTalkOfSoldiers, kTalkOfDoom,
        kStairsDown, kTalkOfDoor, kTalkOfDaylight, kTalkArrow}) {
    ASSERT_TRUE(passing.emplace_back(id, show(id)).second) << "effect " << static_cast<int>(id);
  }

  // The one wait that both groups share. A passing effect has to finish within it, so one that
  // plays for longer would need a longer run here.
  run(15);
  for (const auto& [id, effect] : staying)
    EXPECT_TRUE(effect->isRunning()) << "effect " << static_cast<int>(id);
  // Asks the held references and not the zone, so an effect that has already left the zone can
  // still be checked.
  for (const auto& [id, effect] : passing)
    EXPECT_FALSE(effect->isRunning()) << "effect " << static_cast<int>(id);
}

}  // namespace
