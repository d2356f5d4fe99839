/*
 * Steps enemies through a simulated arena and checks what they share whatever their kind: being
 * built from map and tables, waking, losing hit points, dying, hurting by touch and dropping loot.
 * A test edits the stat or record row first and then calls meet, because an enemy takes its
 * numbers when it is created. Blows are then dealt with hit, and time must be stepped with tick or
 * run before deaths, drops and counts show. The loot tests at the end need no enemy and sample
 * drawLoot directly.
 */
#include "enemies/behaviour_id.h"
#include "enemies/loot.h"
#include "enemies/manager.h"
#include "enemies/monster_test.h"
#include "player/items/inventory.h"
#include "player/items/weapon.h"
#include "save/region_clear_results.h"
#include "tables/item_info.h"

namespace {

using namespace test;
using namespace test::MonsterIdx;
using namespace common::ItemIdx;
using testing::ElementsAre;
using zald::Inventory;

// An offset from the hero, not a place in the room.
constexpr Vec2 kFarOff{250, 0};
// Ends kDummy in one blow while its health is counted in points. With hpType 1 a blow takes 1
// whatever its size, so this would not kill.
constexpr unsigned kOverkill = 1000;

struct EnemyActor : MonsterTest {
  // A still, harmless monster that dies the default death and drops its extra item.
  static constexpr int kDummy = kShopMaster;

  // Grade 1 makes an extra item replace the random loot, so a death with one real item in itemIdxs
  // drops exactly one. Both rows must be set before the dummy is met, and stat changes the row of
  // normal difficulty.
  EnemyActor() {
    stat(kDummy) = {.hpAmount = 20};
    record(kDummy).data = Json::parse(R"({"grade": 1})");
  }

  static size_t items() { return tagged(gameNodeTag::ITEM).size(); }
};

TEST_F(EnemyActor, IsBuiltFromTheMapWithItsBodyCentredOnTheSpot) {
  // The object with index -7 yields no enemy and is not counted, which leaves one. The map gives
  // the item as text, and it arrives in itemIdxs as kKey.
  enterArena({.objects = {placed(PlacedType::kEnemy, -7, {50, 50}),
                          placed(PlacedType::kEnemy, kDummy, {100, 200}, {{"item", "201"}})}});
  ASSERT_EQ(zone().getEnemyCount(), 1);
  const Enemy& made = first<Enemy>(gameNodeTag::ACTOR);
  EXPECT_EQ(made.getBodyAreaCenter(), inWorld({100, 200}));
  EXPECT_THAT(made.itemIdxs, ElementsAre(kKey));
}

TEST_F(EnemyActor, TakesItsNumbersFromTheDifficultyAndTheRegion) {
  for (const auto difficulty : {zald::DIFFICULTY_EASY, zald::DIFFICULTY_NORMAL}) {
    meet(kZombie, kFarOff, difficulty);
    const auto& column = *record(kZombie).getStat(difficulty);
    EXPECT_EQ(monster().baseMoveSpeed, column.spd);
    // The rate acts when an enemy is created, so a new one is made here instead of reading the
    // monster already met. A row of 20 points would give 30.
    Play::setMonsterHPRate(1.5f, 1.5f);
    EXPECT_EQ(Enemy::create(kZombie, 0, {})->maxHp, column.hpAmount * 1.5f);
  }
  // The rate of 1.5 set in the loop is still in force here, so a scaled value would be 30.
  stat(kDummy).hpType = 1;
  EXPECT_EQ(Enemy::create(kDummy, 0, {})->hp, 20) << "a count of hits is not scaled";
}

TEST_F(EnemyActor, IsNotBuiltWithoutTheStatRowOfTheSlotsDifficulty) {
  record(kDummy).stats[zald::DIFFICULTY_NORMAL] = common::monsterStatInfoTable::get_Empty();
  // create takes no difficulty of its own but uses the one set here, so it has to be set before
  // each call.
  zald::RegionClearResults::setDifficulty(zald::DIFFICULTY_NORMAL);
  EXPECT_EQ(Enemy::create(kDummy, 0, {}), nullptr);
  zald::RegionClearResults::setDifficulty(zald::DIFFICULTY_EASY);
  EXPECT_NE(Enemy::create(kDummy, 0, {}), nullptr);
  zald::RegionClearResults::setDifficulty(zald::Difficulty{2});
  EXPECT_NE(Enemy::create(kDummy, 0, {}), nullptr) << "any other difficulty has the all-zero row";
}

TEST_F(EnemyActor, AFindThatNamesNobodyWakesASleeperWithNoTarget) {
  for (const auto& [kind, waking] : {std::pair{kGuard, zald::ani::kWakeup}, {kZombie, zald::ani::kMove}}) {
    meet(kind, kFarOff);
    monster().send(Message::TARGET_FOUND);
    EXPECT_LT(secondsUntilItPlays(waking), kSlack);
    // The message carries no node, so the target stays null although the waking animation has
    // begun. The 3 seconds that follow let the behaviour run on with that null target.
    EXPECT_EQ(monster().getEngine(0)->blackboard()[Key::kAttackTarget].getNodeValue(), nullptr);
    run(3);
  }
}

TEST_F(EnemyActor, LosesHitPointsByItsKindOfHealthAndTheKindOfBlow) {
  struct Case {
    int hpType;
    int tag;
    float loss;
  };
  // With hpType 0 a player's bullet takes the 7 it is given, but an enemy's bullet takes 10 for
  // the same 7. With hpType 1 either takes a single point. No loss reaches the 20 points of the
  // dummy, so it lives to be read.
  for (const Case each : {Case{0, gameNodeTag::PLAYER_BULLET, 7}, Case{0, gameNodeTag::ENEMY_BULLET, 10},
                          Case{1, gameNodeTag::PLAYER_BULLET, 1}, Case{1, gameNodeTag::ENEMY_BULLET, 1}}) {
    stat(kDummy).hpType = each.hpType;
    meet(kDummy, kFarOff);
    hit(7, each.tag);
    EXPECT_EQ(enemy().maxHp - enemy().hp, each.loss);
  }
}

TEST_F(EnemyActor, OnlyAHitOfTheWeaponChargesItsSkill) {
  meet(kDummy, kFarOff);
  const auto& weapon = *Inventory::getWeapon();
  // Uses up a charged skill, so that the points are counted from an empty stack.
  tap(KeyCode::kS);
  run(1);
  ASSERT_EQ(weapon.getSkillStack(), 0);
  const int points = weapon.getSkillPoint();
  // Two hits land but the points rise by one, since the first is tagged as an ordinary player's
  // bullet.
  hit(1, gameNodeTag::PLAYER_BULLET);
  hit(1, gameNodeTag::PLAYER_WEAPON_BULLET);
  EXPECT_EQ(weapon.getSkillPoint(), points + 1);
}

TEST_F(EnemyActor, DiesOnceHoweverManyBlowsLandTogether) {
  for (const int score : {0, 5}) {
    record(kDummy).score = score;
    meet(kDummy, kFarOff);
    // kNone holds a place in the list but drops nothing, so one item is expected from two entries.
    enemy().itemIdxs = {kKey, kNone};
    const MessageLog& heard = MessageLog::attachTo(monster());
    hit(kOverkill);
    hit(kOverkill);
    EXPECT_EQ(items(), 0) << "nothing may be made inside the physics step";
    tick(3);

    // Two fatal blows must leave one DAMAGED and one DIE, in that order. A second pair would mean
    // that the death had been run twice.
    ASSERT_EQ(heard.events.size(), 2);
    EXPECT_EQ(heard.events[0].message, Message::DAMAGED);
    EXPECT_EQ(heard.events[1].message, Message::DIE);
    EXPECT_EQ(heard.events[1].node(), &hero());
    // A death is listed only for a record with a score: 0 expects an empty list, 5 expects one
    // kDummy.
    EXPECT_EQ(Inventory::getIndexesOfDeathEnemy(), std::vector(score > 0 ? 1 : 0, kDummy));
    EXPECT_EQ(items(), 1);
    EXPECT_EQ(countedDown(), 1);
    EXPECT_FALSE(monster().isRunning());
  }
}

TEST_F(EnemyActor, LeftAtAnyMomentOfItsDeathDropsAndCountsDownOnce) {
  // The second enemy keeps the room from being cleared by the first death, and its own death later
  // shows that the count still comes out right.
  const Arena withAnother{.objects = {placed(PlacedType::kEnemy, kDummy, {60, 60})}};
  for (const int idx : {int{kDummy}, int{kZombie}}) {
    // Leaves after 0 to 35 ticks, so that the break falls at a different moment of the death each
    // time.
    for (int ticks = 0; ticks < 36; ++ticks) {
      SCOPED_TRACE(testing::Message() << "monster " << idx << ", left after " << ticks << " ticks");
      meet(idx, kFarOff, zald::DIFFICULTY_NORMAL, withAnother);
      enemy().itemIdxs = {kKey};
      hit(kOverkill);
      tick(ticks);
      leaveAndReturn();
      run(1);

      EXPECT_FALSE(monster().isRunning());
      EXPECT_EQ(items(), 1);
      EXPECT_EQ(countedDown(), 1);
      EXPECT_FALSE(isRoomCleared());
      // The slain one is gone by now, so the first actor is the other enemy. With 1 hit point
      // left, a single blow clears the room.
      first<Enemy>(gameNodeTag::ACTOR).hp = 1;
      first(gameNodeTag::ACTOR).onDamage(&hero());
      EXPECT_TRUE(runUntil(isRoomCleared, 1));
    }
  }
}

TEST_F(EnemyActor, HurtsByTouchOnEveryVisitThroughOneBody) {
  stat(kDummy).atk = 3;
  record(kDummy).contactDamage = Json::parse(R"({"type": 1})");
  meet(kDummy, kFarOff);
  leaveAndReturn();
  // The touch is a body of its own, tagged as an enemy's bullet. A second one after the return
  // would hurt the hero twice.
  EXPECT_EQ(tagged(gameNodeTag::ENEMY_BULLET).size(), 1);

  const int hp = Inventory::getHp();
  hero().damagedSleepOff();
  // The offset is taken from the monster, and 10 points are near enough for the bodies to meet.
  // The loss is then the atk of 3.
  putHeroAt({0, 10});
  tick(3);
  EXPECT_EQ(Inventory::getHp(), hp - 3);
}

TEST_F(EnemyActor, TheFactoryGivesNothingForAnUnknownIdOrThatOfAnNpc) {
  meet(kDummy, kFarOff);
  // These are behaviour ids, not record indexes, and the enemy passed in may be of another kind,
  // here the dummy.
  EXPECT_TRUE(AI::Manager::create(enemy(), BehaviourId::kZombie));
  EXPECT_FALSE(AI::Manager::create(enemy(), 302));
  EXPECT_FALSE(AI::Manager::create(enemy(), BehaviourId::kLabChief));
}

struct Loot : MonsterTest {
  // For a share of 0.3 the standard error is sqrt(0.3 * 0.7 / 2000), about 0.01, so the margin of
  // 0.04 used below is some four times that. Fewer draws would make the tests fail by chance.
  static constexpr int kDraws = 2000;
  static constexpr int kExtra = 7;

  static std::vector<int> draw(const char* data, int extra = kNone) {
    return drawLoot({.data = Json::parse(data)}, extra);
  }

  // How many of the item a draw holds on average.
  static float shareOf(int item, const char* data) {
    float count = 0;
    for (int i = 0; i < kDraws; ++i) count += std::ranges::count(draw(data), item);
    return count / kDraws;
  }
};

TEST_F(Loot, IsFixedWhereTheRecordOrTheMapSaysSo) {
  // What becomes of the extra item depends on the grade: 1 drops it alone, 3 adds it last, 2 and 4
  // ignore it. A false "drop" overrides the grade, and a record without a grade drops nothing.
  EXPECT_THAT(draw(R"({"grade": 1})", kExtra), ElementsAre(kExtra));
  EXPECT_EQ(draw(R"({"grade": 3})", kExtra).back(), kExtra);
  EXPECT_THAT(draw(R"({"grade": 4})", kExtra), ElementsAre(kFinalGem));
  EXPECT_THAT(draw(R"({"grade": 2})", kExtra), testing::Not(testing::Contains(kExtra)));
  EXPECT_THAT(draw(R"({"grade": 4, "drop": false})", kExtra), ElementsAre());
  EXPECT_THAT(draw("{}", kExtra), ElementsAre());
}

TEST_F(Loot, FollowsTheOddsOfItsGrade) {
  float coins = 0;
  for (const int item : {kCoin, kCoins, kHoard}) coins += shareOf(item, R"({"grade": 1})");
  EXPECT_NEAR(coins, 0.45f, 0.04f);
  EXPECT_NEAR(shareOf(kKey, R"({"grade": 2})"), 0.3f, 0.04f);
  // Shares may pass 1, because copies are counted and one draw can hold several of the same item.
  EXPECT_NEAR(shareOf(kGem, R"({"grade": 3})"), 1.1f, 0.04f);
  EXPECT_NEAR(shareOf(kHeart, R"({"grade": 3})"), 1.5f, 0.04f);
}

}  // namespace
