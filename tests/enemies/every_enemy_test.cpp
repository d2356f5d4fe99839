// Every regular enemy that ships, variants included, fought to the end at both difficulties.

#include <algorithm>

#include <gmock/gmock.h>

#include "enemies/behaviour_id.h"
#include "player/bullets/projectiles.h"
#include "support/monster_arena.h"

namespace {

using namespace BehaviourId;
using namespace zald::ani;
using common::monsterInfo;

// What marks a kind out, for a hero who stands still. A record's kind is its first behaviour.
struct Kind {
  // Goes into the name of the test, so it must be unique and hold only characters that GoogleTest
  // allows there.
  const char* name;
  // Compared with the first entry of a record's behaviourIds, so one row covers all the variants
  // that begin with the same behaviour.
  int behaviour;
  // All of these...
  std::vector<eIdx> plays;
  // ...one of these, which may differ by difficulty...
  std::vector<int> fires;
  // ...and at least this many points.
  float travels = 0;
  // How far from the hero it starts.
  float distance = 100;
};

// clang-format off
const Kind kKinds[] = {
    {.name = "ShootingShip", .behaviour = kShip01, .fires = {Projectile::kFastShot}},
    {.name = "FollowingShip", .behaviour = kShip02, .travels = 30, .distance = 250},
    {.name = "Soldier", .behaviour = kSoldier, .plays = {kMoveSide}, .travels = 80, .distance = 160},
    {.name = "Magician", .behaviour = kSoldierMagician, .plays = {kAttack}, .fires = {Projectile::kSlowBolt}},
    {.name = "Captain", .behaviour = kSoldierCaptain, .plays = {kMove}, .travels = 40, .distance = 60},
    {.name = "CubeGolem", .behaviour = kCubeGolem, .plays = {kAttackReady, kAttack}, .fires = {Projectile::kGolemCube}},
    {.name = "CrystalGolem", .behaviour = kCrystalGolemMove, .fires = {Projectile::kLightning}, .travels = 20},
    {.name = "DeadEye", .behaviour = kDeadEyeMove, .plays = {kAttackReady}, .fires = {Projectile::kLob}, .travels = 30, .distance = 170},
    {.name = "EvilEye", .behaviour = kEvilEyeMove, .fires = {Projectile::kLightning}, .travels = 40, .distance = 150},
    {.name = "Fly", .behaviour = kFly, .travels = 80, .distance = 150},
    {.name = "RedFly", .behaviour = kFlyRed, .travels = 80, .distance = 150},
    {.name = "FlyingBomb", .behaviour = kFlyBomb, .travels = 80, .distance = 150},
    {.name = "Hand", .behaviour = kHandOfUnder, .plays = {kMove, kAttackReady, kAttack, kAttackEnd}, .travels = 50},
    {.name = "SmallStar", .behaviour = kStarOfAglyKingMove2, .travels = 80},
    {.name = "Guard", .behaviour = kGuard, .plays = {kWakeup, kAttack}, .fires = {Projectile::kGuardBlades}, .travels = 30},
    {.name = "BlindSlime", .behaviour = kSlimeBlind, .plays = {kIdle}, .travels = 40},
    {.name = "ChargingSlime", .behaviour = kSlimeRush, .plays = {kMoveReady, kMove, kMoveEnd}, .travels = 40},
    {.name = "Turret", .behaviour = kTurretOfBullet, .fires = {Projectile::kSlowShot, Projectile::kFastShot}},
    {.name = "SpreadTurret", .behaviour = kTurretOfBullet2, .fires = {Projectile::kSlowShot, Projectile::kFastShot}},
    {.name = "Spider", .behaviour = kSpider, .plays = {kMoveReady, kMove}, .travels = 60, .distance = 150},
    {.name = "SilentWalker", .behaviour = kSilentWalker, .plays = {kMove, kAttackReady, kAttack}, .fires = {Projectile::kSporeBomb}, .travels = 20},
    {.name = "Zombie", .behaviour = kZombie, .plays = {kMove, kAttack}, .travels = 50, .distance = 150},
};
// clang-format on

// Those that do not fight, or are fought only as part of a boss.
constexpr int kNotFought[] = {kShopMaster, kHungryEyes, kHungryEyesBody, kMeditator,           kMeditatorEx,
                              kLabChief,   kLabChiefA,  kSlimeOfEnding,  kHannibalKingOfEnding};

// The check for an empty list has to come first, because front needs an element. Boss grades and
// the kinds in kNotFought are left out.
bool isRegular(const monsterInfo& info) {
  return !info.behaviourIds.empty() && info.grade() < monsterInfo::Grade::kBoss &&
         std::ranges::count(kNotFought, info.behaviourIds.front()) == 0;
}

struct EveryEnemy : testing::TestWithParam<std::tuple<Kind, zald::Difficulty>>, test::MonsterArena {
  static const Kind& kind() { return std::get<Kind>(GetParam()); }

  // Walks the whole table and meets each regular record of this kind afresh, at the row's distance
  // and the parameter's difficulty, before it calls fight. One test may therefore hold several
  // fights.
  void forEachRecord(const std::function<void()>& fight) {
    int records = 0;
    for (const auto& [idx, info] : common::monsterInfoTable::all()) {
      if (!isRegular(*info) || info->behaviourIds.front() != kind().behaviour) continue;
      // Stays in scope until the end of the turn, so a failure inside fight names the record it
      // came from.
      SCOPED_TRACE("monster " + std::to_string(idx));
      ++records;
      meet(idx, {kind().distance, 0}, std::get<zald::Difficulty>(GetParam()));
      // One with no sensor waits for a script.
      if (info->sensorSize.width <= 0) alert();
      fight();
    }
    // Without this, a row whose behaviour belongs to no regular record would pass without a fight.
    EXPECT_GT(records, 0);
  }

  // Judges what seen has gathered so far, so the marks may come in any order and at different
  // times. The defaults of Kind ask for nothing: an empty plays and a travels of 0 are met at
  // once, so a row needs at least one mark to test anything.
  bool hasShownItsKind() const {
    const auto played = [this](eIdx id) { return seen.animations.contains(id); };
    const auto fired = [this](int projectile) { return seen.projectiles.contains(projectile); };
    // An empty fires must be let through by itself, since any_of over an empty list is false.
    return std::ranges::all_of(kind().plays, played) && seen.travelled >= kind().travels &&
           (kind().fires.empty() || std::ranges::any_of(kind().fires, fired));
  }

  void expectItShowsItsKind() {
    // Starts the record over. Otherwise the marks gathered before the hero left would satisfy the
    // second call at once.
    seen = {};
    EXPECT_TRUE(watchUntil([this] { return hasShownItsKind(); }, 30))
        << "played " << testing::PrintToString(seen.animations) << ", fired "
        << testing::PrintToString(seen.projectiles) << ", travelled " << seen.travelled;
  }

  void expectItDiesOnce() {
    // A failed ASSERT returns from this helper only, so the loop in forEachRecord goes on to the
    // next record.
    ASSERT_TRUE(slay()) << "hit points left: " << monster().hp;
    EXPECT_TRUE(runUntil([this] { return !monster().isRunning(); })) << "the corpse stays";
    // The extra second gives a second countdown the time to show itself before the counts are
    // read.
    run(1);
    EXPECT_EQ(countedDown(), 1);
    EXPECT_EQ(zone().getEnemyCount(), 0);
    // The log must be empty as well, so an enemy that fights and dies properly still fails if a
    // line was logged on the way.
    EXPECT_THAT(log.lines, testing::IsEmpty());
  }
};

TEST_P(EveryEnemy, WakesFightsAndDies) {
  forEachRecord([this] {
    expectItShowsItsKind();
    expectItDiesOnce();
  });
}

TEST_P(EveryEnemy, FightsOnAfterTheHeroHasLeftInMidAttack) {
  forEachRecord([this] {
    // The full set of marks has to appear before the break, so the hero leaves a monster that is
    // already fighting.
    expectItShowsItsKind();
    // The hero is then placed on the side of the monster that faces kHeroSpot. For a distance of
    // 150 and a monster 40 points to the right of that spot, he goes 150 to the monster's left,
    // which is 110 to the left of the spot.
    leaveAndReturn();
    // From the same distance as before, on the side where there is room.
    moveHeroTo(inRoom(monster()) +
               Vec2{inRoom(monster()).x < kHeroSpot.x ? kind().distance : -kind().distance, 0});
    expectItShowsItsKind();
    expectItDiesOnce();
  });
}

// Each TEST_P runs once for every pair of row and difficulty: 22 rows by 2 difficulties make 44
// runs.
INSTANTIATE_TEST_SUITE_P(, EveryEnemy,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(zald::DIFFICULTY_EASY, zald::DIFFICULTY_NORMAL)),
                         [](const auto& info) {
                           // Only two difficulties are passed in, so whatever is not easy is
                           // normal. The Guard row gives GuardOnEasy and GuardOnNormal.
                           const bool isEasy =
                               std::get<zald::Difficulty>(info.param) == zald::DIFFICULTY_EASY;
                           return std::string(std::get<Kind>(info.param).name) +
                                  (isEasy ? "OnEasy" : "OnNormal");
                         });

TEST(EveryEnemyTable, LeavesNoRegularEnemyOut) {
  // A plain TEST has no arena behind it, so the game is held here for as long as the table is
  // read.
  const test::PlayedGame game;
  for (const auto& [idx, info] : common::monsterInfoTable::all()) {
    if (!isRegular(*info)) continue;
    // The projection compares the first behaviour only, as forEachRecord does. A new record that
    // begins with an unlisted behaviour fails here until it gets a row in kKinds or an entry in
    // kNotFought.
    EXPECT_GT(std::ranges::count(kKinds, info->behaviourIds.front(), &Kind::behaviour), 0)
        << "monster " << idx << " needs a row in kKinds";
  }
}

}  // namespace
