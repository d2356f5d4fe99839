/*
 * Fights each boss on two difficulties and with three seeds, and demands that it shows its whole
 * repertoire. A table lists the animations and shots of each phase; the fight crosses them off as
 * they appear, while the hero keeps changing his place to provoke every attack. A boss that rages
 * is first brought just above its threshold, watched, pushed below it and watched again. At the
 * end everything in the room is killed, the door has to hear of it, and the log has to be empty
 * but for a few known lines.
 */
#include <algorithm>

#include "bosses/boss_fight.h"
#include "enemies/behaviour_id.h"
#include "tables/object_info.h"

namespace {

using namespace zald::ani;
using namespace Projectile;

// What a boss has to show in one phase of its fight.
struct Repertoire {
  // Each entry has to appear at least once, in no particular order. An empty list asks for
  // nothing.
  std::vector<eIdx> animations;
  std::vector<int> shotsOnEasy;
  std::vector<int> shotsOnNormal;
};

struct Boss {
  const char* name;
  int monsterIdx;
  Repertoire calm;
  // The share of its hit points at which it rages, if it does. The calm phase shows no animation of the rage.
  float rageShare = 0;
  Repertoire rage;
  // Its own bombs can hurt it, so it is kept whole while it is watched.
  bool bombsItself = false;
};

// The two lists of shots differ where a boss uses a faster projectile on normal. A boss without a
// rageShare keeps 0 and is watched in one phase only.
const Boss kBosses[] = {
    {.name = "motherGolem",
     .monsterIdx = BehaviourId::kMotherGolem,
     .calm = {{kIdle}, {kCrystalShard, kEmber, kFirePillar}, {kCrystalShard, kEmber, kFirePillar}}},
    {.name = "blackSlimeKing",
     .monsterIdx = BehaviourId::kSlimeOfBlackKing,
     .calm = {{kIdle, kAttackReady, kAttack}},
     .rageShare = 0.4f,
     .rage = {{kIdle2, kAttack2}}},
    {.name = "batSlimeKing",
     .monsterIdx = BehaviourId::kSlimeOfBatKing,
     .calm = {{kAttackReady, kAttack, kSkill1Ready, kSkill1}, {kSlowShot, kSlimeEgg}, {kFastShot, kSlimeEgg}},
     .rageShare = 0.35f,
     .rage = {{kAttack2Ready, kAttack2, kSkill2Ready, kSkill2},
              {kSlowShot, kSlimeEgg},
              {kFastShot, kSlimeEgg}}},
    {.name = "hannibal",
     .monsterIdx = BehaviourId::kHannibalMove,
     .calm = {{kAttackReady, kAttack, kAttack2, kAttackEnd},
              {kFirePillar, kSlowShot},
              {kFirePillar, kFastShot}}},
    {.name = "hannibal2",
     .monsterIdx = BehaviourId::kHannibal2,
     .calm = {{kSkill1Idle, kSkill1, kSkill1End, kSkill2, kSkill2End, kSkill3, kSkill3End},
              {kSlowSaw},
              {kFastSaw}}},
    {.name = "hannibalKing",
     .monsterIdx = BehaviourId::kHannibalKingMove,
     .calm = {{kWakeup, kSkill1, kSkill1End, kSkill3, kSkill3End},
              {kFirePillar, kSlowFang, kSlowComet, kSlowSaw},
              {kFirePillar, kFastFang, kFastComet, kFastSaw}},
     .rageShare = 0.4f,
     .rage = {{kWakeup2, kSkill4, kSkill4End, kSkill6, kSkill6End},
              {kFirePillar, kSlowFang, kSlowComet, kSlowSaw},
              {kFirePillar, kFastFang, kFastComet, kFastSaw}}},
    {.name = "hungryEyes",
     .monsterIdx = BehaviourId::kHungryEyes,
     .calm = {{kAttackReady, kAttackEnd}, {kSlowShot}, {kFastShot}},
     .rageShare = 0.4f,
     .rage = {{kIdle2, kAttack2Ready, kAttack2End}, {kSlowShot}, {kFastShot}}},
    {.name = "starKing",
     .monsterIdx = BehaviourId::kStarOfAglyKingMove,
     .calm = {{}, {kStarSeed}, {kStarSeed}},
     .rageShare = 0.3f,
     .rage = {{}, {kStarSeed, kLob}, {kStarSeed, kLob}}},
    {.name = "meditator",
     .monsterIdx = BehaviourId::kMeditator,
     .calm = {{kWakeup, kMove, kSkill1Idle, kSkill1, kSkill1End, kSkill2End, kSkill3End},
              {kSlowShot, kLob, kVoidSpikes},
              {kFastShot, kLob, kVoidSpikes}},
     .bombsItself = true},
    {.name = "meditatorEx",
     .monsterIdx = BehaviourId::kMeditatorEx,
     .calm = {{kIdle, kSkill1End, kSkill2, kSkill2End, kSkill3Idle, kSkill3, kSkill3End, kSkill4End},
              {kHighLob, kSlowBolt, kVoidSpikes, kSlowShot, kSlowWisp},
              {kHighLob, kFastBolt, kVoidSpikes, kFastShot, kFastWisp}},
     .rageShare = 0.4f,
     .rage = {{kWakeup2, kIdle2, kSkill5End, kSkill6, kSkill6End, kSkill7Idle, kSkill7, kSkill7End,
               kSkill8End},
              {kHighLob, kSlowBolt, kVoidSpikes, kSlowShot, kSlowWisp},
              {kHighLob, kFastBolt, kVoidSpikes, kFastShot, kFastWisp}},
     .bombsItself = true},
};

class Fight : public test::BossFight {
 public:
  // One seed feeds both the game and the hero's wandering, so a failed run can be repeated as it
  // was.
  Fight(const Boss& kind, zald::Difficulty difficulty, unsigned seed)
      : BossFight({.seed = seed}), bombsItself_(kind.bombsItself), difficulty_(difficulty), wander_(seed) {
    // The door stands aside, and is only there to be told that the room is clear.
    meet(kind.monsterIdx, {0, 100}, difficulty,
         {.objects = {test::placed(PlacedType::kObject, doorIdx(), {-64, -64})}});
    // The door exists only after meet has built the room.
    door_ = &test::MessageLog::attachTo(first(gameNodeTag::DOOR_ZONE_CLEAR));
  }

  // Watches one phase until all its animations and shots have been seen. Its lists are copies, and
  // whatever is left in them when the time runs out is reported as missing.
  void expectToSee(const Repertoire& repertoire, const std::vector<eIdx>& neverSeen = {}) {
    constexpr float kPatience = 400;
    std::vector<eIdx> animations = repertoire.animations;
    std::vector<int> shots =
        difficulty_ == zald::DIFFICULTY_EASY ? repertoire.shotsOnEasy : repertoire.shotsOnNormal;
    const auto isPlaying = [this](eIdx id) { return monster().isRunAni(id); };

    // Kept so that a boss that is healed while it is watched gets its old hit points back. Without
    // that the small blow after the calm phase would not bring on the rage.
    const float hp = enemy().hp;
    fired.clear();
    // The condition does the work of each tick and the result is not needed, because the two
    // checks at the end report what is missing.
    recordUntil(
        [&] {
          dodge();
          if (bombsItself_) enemy().hp = enemy().maxHp;
          EXPECT_TRUE(std::ranges::none_of(neverSeen, isPlaying));
          std::erase_if(animations, isPlaying);
          // Takes the new shots out of the record, so that each one is looked at once and the
          // record stays short during a long fight.
          for (const Fired& shot : std::exchange(fired, {})) std::erase(shots, shot.projectile);
          expectInsideWalls();
          // A failure ends the watch at once, since it would otherwise be repeated with every
          // tick.
          return (animations.empty() && shots.empty()) || testing::Test::HasFailure();
        },
        kPatience);
    if (bombsItself_) enemy().hp = hp;
    EXPECT_EQ(animations, std::vector<eIdx>{}) << "never played";
    EXPECT_EQ(shots, std::vector<int>{}) << "never fired";
  }

  // Also kills whatever it has summoned, or turns into.
  bool clearRoom() {
    // The room must not have been reported clear while the boss was still alive.
    EXPECT_EQ(door_->count(Message::ZONE_CLEAR), 0);
    return recordUntil([this] {
      auto* blow = makeNode<zaldB2Node>();
      blow->atk = 50;
      for (zaldNode* actor : tagged(gameNodeTag::ACTOR)) {
        // The cast leaves out actors that are no enemies, such as the hero. An enemy with its body
        // switched off, as in the middle of a teleport, gets its blow in a later tick.
        if (auto* enemy = dynamic_cast<Enemy*>(actor); enemy && enemy->isActiveB2Body())
          enemy->onDamage(blow);
      }
      // Both are needed: the message shows that the door was told, and the count that no enemy is
      // left behind.
      return door_->count(Message::ZONE_CLEAR) > 0 && zone().getEnemyCount() == 0;
    });
  }

 private:
  static constexpr Rect kArena{{0, 0}, {640, 480}};

  // Looks the door up by its type, so the test does not depend on its number in the data. The
  // lowest idx wins, and 0 means that there is none.
  static int doorIdx() {
    for (const auto& [idx, object] : common::objectInfoTable::all()) {
      if (object->type == common::objectInfo::TYPE::kZoneClearDoor) return idx;
    }
    return 0;
  }

  // Every so often the hero turns up elsewhere: beside the boss, or anywhere up to the walls.
  void dodge() {
    constexpr float kStay = 1.7f;
    constexpr float kMargin = 16;
    if (time < nextDodge_) return;
    nextDodge_ = time + kStay;

    // Half of the draws keep the hero within 45 of the boss on each axis, for the attacks that
    // need him close; the others reach 320, half the width of the room.
    const float reach = wander_() % 2 ? 45 : 320;
    std::uniform_real_distribution<float> offset(-reach, reach);
    // The braces fix the order of the draws, x before y, which the repeatable run relies on.
    const Vec2 spot = inRoom(monster()) + Vec2{offset(wander_), offset(wander_)};
    // Keeps him 16 from the walls: with the boss at x 600 and an offset of 300, the hero is put at
    // 624 and not at 900.
    moveHeroTo({std::clamp(spot.x, kMargin, kArena.size.width - kMargin),
                std::clamp(spot.y, kMargin, kArena.size.height - kMargin)});
  }

  void expectInsideWalls() const {
    for (zaldNode* actor : tagged(gameNodeTag::ACTOR)) {
      // Made relative to the room, because the arena's rectangle starts at zero.
      const Vec2 at = bodyCenterOf(*actor) - zone().getOrigin();
      EXPECT_TRUE(kArena.contains(at)) << "an actor is at " << at.x << ", " << at.y;
    }
  }

  bool bombsItself_;
  zald::Difficulty difficulty_;
  std::mt19937 wander_;
  // The fight's clock also starts at 0, so the hero moves at the very first check.
  float nextDodge_ = 0;
  test::MessageLog* door_ = nullptr;
};

// GoogleTest finds this by the argument's type and names each test with it, so the names have to
// be unique and made of letters, digits or underscores.
void PrintTo(const Boss& boss, std::ostream* out) { *out << boss.name; }

using EveryBoss = testing::TestWithParam<Boss>;

TEST_P(EveryBoss, WakesUsesEveryAttackRagesDiesAndClearsItsRoom) {
  const Boss& kind = GetParam();
  for (const zald::Difficulty difficulty : {zald::DIFFICULTY_EASY, zald::DIFFICULTY_NORMAL}) {
    for (const unsigned seed : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << ", seed " << seed);
      Fight fight(kind, difficulty, seed);

      // The first blow ends a greeting, and leaves a boss just short of its rage.
      fight.run(2);
      // With 1000 hit points and a share of 0.4 the blow takes 598 and leaves 402, two above the
      // threshold. The blow of 4 further down then leaves 398.
      fight.hit(kind.rageShare > 0 ? fight.enemy().maxHp * (1 - kind.rageShare) - 2 : 1);
      fight.expectToSee(kind.calm, kind.rage.animations);
      if (kind.rageShare > 0) {
        fight.hit(4);
        fight.expectToSee(kind.rage);
      }

      ASSERT_TRUE(fight.clearRoom());
      // The segmented boss logs its choices.
      for (const char* line : {"trace pc", "fire - case 1", "fire - case 2"})
        std::erase(fight.log.lines, line);
      // Whatever else was logged during the fight counts as a failure.
      EXPECT_EQ(fight.log.lines, std::vector<std::string>{});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBoss, testing::ValuesIn(kBosses), testing::PrintToStringParamName());

}  // namespace
