#include <algorithm>

#include "bosses/boss_fight.h"
#include "enemies/behaviour_id.h"

namespace {

using namespace zald::ani;
using namespace Projectile;

// What a boss has to show in one phase of its fight.
struct Repertoire {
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
};

const Boss kBosses[] = {
    {.name = "hannibal",
     .monsterIdx = BehaviourId::kHannibalMove,
     .calm = {{kAttackReady, kAttack, kAttack2, kAttackEnd}, {kFirePillar, kSlowShot}, {kFirePillar, kFastShot}}},
    {.name = "hannibal2",
     .monsterIdx = BehaviourId::kHannibal2,
     .calm = {{kSkill1Idle, kSkill1, kSkill1End, kSkill2, kSkill2End, kSkill3, kSkill3End}, {kSlowSaw}, {kFastSaw}}},
    {.name = "hannibalKing",
     .monsterIdx = BehaviourId::kHannibalKingMove,
     .calm = {{kWakeup, kSkill1, kSkill1End, kSkill3, kSkill3End},
              {kFirePillar, kSlowFang, kSlowComet, kSlowSaw},
              {kFirePillar, kFastFang, kFastComet, kFastSaw}},
     .rageShare = 0.4f,
     .rage = {{kWakeup2, kSkill4, kSkill4End, kSkill6, kSkill6End},
              {kFirePillar, kSlowFang, kSlowComet, kSlowSaw},
              {kFirePillar, kFastFang, kFastComet, kFastSaw}}},
};

class Fight : public test::BossFight {
 public:
  Fight(const Boss& kind, zald::Difficulty difficulty, unsigned seed)
      : BossFight({.seed = seed}), difficulty_(difficulty), wander_(seed) {
    start(kind.monsterIdx, difficulty);
  }

  void expectToSee(const Repertoire& repertoire, const std::vector<eIdx>& neverSeen = {}) {
    constexpr float kPatience = 400;
    std::vector<eIdx> animations = repertoire.animations;
    std::vector<int> shots = difficulty_ == zald::DIFFICULTY_EASY ? repertoire.shotsOnEasy : repertoire.shotsOnNormal;
    const auto isPlaying = [this](eIdx id) { return boss->isRunAni(id); };

    fired.clear();
    watchUntil(
        [&] {
          dodge();
          EXPECT_TRUE(std::ranges::none_of(neverSeen, isPlaying));
          std::erase_if(animations, isPlaying);
          for (const Fired& shot : std::exchange(fired, {})) std::erase(shots, shot.projectile);
          expectInsideWalls();
          return (animations.empty() && shots.empty()) || testing::Test::HasFailure();
        },
        kPatience);
    EXPECT_EQ(animations, std::vector<eIdx>{}) << "never played";
    EXPECT_EQ(shots, std::vector<int>{}) << "never fired";
  }

  // Also kills whatever it has summoned, or turns into.
  bool killAll() {
    const bool isEmpty = watchUntil([this] {
      for (zaldNode* actor : tagged(gameNodeTag::ACTOR)) {
        if (auto* enemy = dynamic_cast<Enemy*>(actor); enemy && enemy->isActiveB2Body()) hit(*enemy, 50);
      }
      return zone().getEnemyCount() == 0;
    });
    return isEmpty && watchUntil([] { return zone().blackboard[Key::kZoneClear].getBoolValue(); }, 10);
  }

 private:
  static constexpr Rect kArena{{0, 0}, {640, 480}};

  // Every so often the hero turns up elsewhere: beside the boss, or anywhere up to the walls.
  void dodge() {
    constexpr float kStay = 1.7f;
    constexpr float kMargin = 16;
    if (time < nextDodge_) return;
    nextDodge_ = time + kStay;

    const float reach = wander_() % 2 ? 45 : 320;
    std::uniform_real_distribution<float> offset(-reach, reach);
    const Vec2 spot = inRoom(*boss) + Vec2{offset(wander_), offset(wander_)};
    moveHeroTo({std::clamp(spot.x, kMargin, kArena.size.width - kMargin),
                std::clamp(spot.y, kMargin, kArena.size.height - kMargin)});
  }

  void expectInsideWalls() const {
    for (zaldNode* actor : tagged(gameNodeTag::ACTOR)) {
      const Vec2 at = bodyCenterOf(*actor) - zone().getOrigin();
      EXPECT_TRUE(kArena.contains(at)) << "an actor is at " << at.x << ", " << at.y;
    }
  }

  zald::Difficulty difficulty_;
  std::mt19937 wander_;
  float nextDodge_ = 2;
};

void PrintTo(const Boss& boss, std::ostream* out) { *out << boss.name; }

using EveryBoss = testing::TestWithParam<Boss>;

TEST_P(EveryBoss, WakesUsesEveryAttackRagesDiesAndClearsItsRoom) {
  const Boss& kind = GetParam();
  for (const zald::Difficulty difficulty : {zald::DIFFICULTY_EASY, zald::DIFFICULTY_NORMAL}) {
    for (const unsigned seed : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << ", seed " << seed);
      Fight fight(kind, difficulty, seed);
      Enemy& boss = *fight.boss;

      // The first blow ends a greeting, and leaves a boss just short of its rage.
      fight.watch(2);
      fight.hit(boss, kind.rageShare > 0 ? boss.maxHp * (1 - kind.rageShare) - 2 : 1);
      fight.expectToSee(kind.calm, kind.rage.animations);
      if (kind.rageShare > 0) {
        fight.hit(boss, 3);
        fight.expectToSee(kind.rage);
      }

      ASSERT_TRUE(fight.killAll());
      EXPECT_EQ(fight.log.lines, std::vector<std::string>{});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBoss, testing::ValuesIn(kBosses), testing::PrintToStringParamName());

}  // namespace
