/*
 * Checks what items do when they are picked up, bought, dropped or carried into the next region.
 * The fixture replaces the item and stat tables with small ones of its own before it enters an
 * arena, so the expected sums follow from the rows in its constructor. Many tests use take(),
 * which hands an item straight to the Inventory, while the test of an offer moves the hero onto
 * it. The Inventory is reached through static calls and keeps its state between the steps of a
 * test, so the order of pickups matters.
 */
#include <gmock/gmock.h>

#include "platform/label.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "save/region_clear_results.h"
#include "save/user_stats.h"
#include "support/hop_reach.h"
#include "support/played_game.h"
#include "tables/item_info.h"
#include "tables/stat_info.h"

namespace {

using common::itemInfo;
using testing::ElementsAre;
using zald::Inventory;
using zald::Item;
using Type = itemInfo::TYPE;
using namespace common::ItemIdx;

// Items of the tests' own, so that tuning the game's does not move these numbers.
enum TestItem {
  kCoin = 900,
  kSword,
  kDarts,
  kStars,
  kStones,
  kNails,
  kHpBonus,
  kHpGamble,
  kAttackGamble,
  kWhetstone,
  kOddUpgrade,
  kUnknownType
};

// The data column is JSON inside a JSON string. Single quotes therefore become escaped double
// quotes, and the braces are added here, so 'price': 50 is enough to pass and empty data gives an
// empty object.
std::string row(int idx, Type type, const std::string& data) {
  std::string quoted;
  for (const char letter : data) quoted += letter == '\'' ? std::string("\\\"") : std::string(1, letter);
  return R"({"idx": )" + std::to_string(idx) + R"(, "type": )" + std::to_string(static_cast<int>(type)) +
         R"(, "data": "{)" + quoted + R"(}", "bodyArea": "{\"width\": 14, \"height\": 14}",)" +
         R"("rsc": "{\"base\": \"moneyShadow.png\"}"})";
}

struct Items : testing::Test, test::PlayedGame {
  Items() {
    const std::string threeOf = "'quantity_min': 3, 'quantity_max': 3, 'price': 100";
    std::string table;
    for (const std::string& item : {
             row(kStartingWeapon, Type::WEAPON, "'stat': {'atk': [1, 2], 'spd': [0.5]}"),
             row(kSword, Type::WEAPON,
                 "'stat': {'atk': [5, 6, 7], 'spd': [0.5]}, 'price': 50, 'lvPerPrice': 10"),
             row(kCoin, Type::CURRENCY, "'amount': 5"),
             row(kGem, Type::CURRENCY, "'amount': 2"),
             row(kFinalGem, Type::CURRENCY, "'amount': 10, 'dropEffect': 1"),
             row(kKey, Type::KEY, "'price': 30"),
             row(kHeart, Type::HP_RECOVERY, "'amount': 2"),
             row(kDarts, Type::SUB_WEAPON, threeOf),
             row(kStars, Type::SUB_WEAPON, threeOf),
             row(kStones, Type::SUB_WEAPON, threeOf),
             row(kNails, Type::SUB_WEAPON, threeOf),
             row(kHpUpgrade, Type::PERMANENT_STAT, "'stat': 2, 'amount': 1, 'price': 2, 'currency': 1"),
             row(kTreasureUpgrade, Type::PERMANENT_STAT, ""),
             row(kAttackUpgrade, Type::PERMANENT_STAT, ""),
             row(kOddUpgrade, Type::PERMANENT_STAT, "'price': 9"),
             row(kHpBonus, Type::INSTANT_HP, "'stat': 2, 'amount': 2"),
             row(kHpGamble, Type::INSTANT_HP_GAMBLE, "'stat': 2, 'amount': 5"),
             row(kAttackBonus, Type::INSTANT_ATK, "'amount': 1, 'price': 50"),
             row(kAttackGamble, Type::INSTANT_ATK_GAMBLE, "'amount': 1"),
             row(kAttackSpeedBonus, Type::INSTANT_ATK_SPD, "'amount': 1"),
             row(kMoveSpeedBonus, Type::INSTANT_MOVE_SPD, "'amount': 1, 'price': 10"),
             row(kWhetstone, Type::WEAPON_REINFORCE, ""),
             row(kUnknownType, Type{77}, ""),
         }) {
      table += (table.empty() ? "[" : ",") + item;
    }
    files.assets[itemInfo::kPath] = table + "]";
    files.assets[common::veskStatInfo::kPath] =
        R"([{"idx": 1, "hpAmount": 8, "spd": 5, "acc": 700, "atk": 3, "atkSpd": 3}])";
    // Each table is emptied before it is loaded, so no earlier row remains, and the hero's base of
    // 8 hp and 3 attack is in place before the arena is entered.
    common::itemInfoTable::clear();
    common::itemInfoTable::load();
    common::veskStatInfoTable::clear();
    common::veskStatInfoTable::load();
    enterArena();
  }

  static Item* put(Item* item) {
    Play::addChildToPlayZone(item);
    return item;
  }

  // The item lies still and is picked up by a direct call, so it does not matter where the hero
  // stands.
  static void take(int itemIdx) { Inventory::pickUp(put(Item::create(itemIdx, inWorld({50, 50}), false))); }

  // Makes a new item on each call, since the level drawn for a weapon can change its price.
  static int costOf(int itemIdx) { return Item::createForShop(itemIdx, {})->getCost(); }

  static std::vector<std::pair<int, int>> subWeapons() {
    std::vector<std::pair<int, int>> stacks;
    for (const auto& stack : Inventory::getSubWeapons()) {
      stacks.emplace_back(stack->getItemInfo()->idx, stack->getQuantity());
    }
    return stacks;
  }
};

TEST_F(Items, PickupsReachTheRunAndTheHero) {
  const float speed = hero().moveSpeed;
  // Leaves 8 - 5 = 3 hp, so that recovery has room to show.
  Inventory::hpDamaged(5);
  // The treasure upgrade comes first, so that the coin after it brings 5 + 1.
  for (const int item :
       std::vector<int>{kTreasureUpgrade, kCoin, kGem, kKey, kHeart, kHpUpgrade, kHpBonus, kAttackUpgrade,
                        kAttackBonus, kAttackSpeedBonus, kMoveSpeedBonus, kWhetstone, kWhetstone}) {
    take(item);
  }
  EXPECT_EQ(Inventory::getMoney(), 5 + 1);
  EXPECT_EQ(Inventory::getGemAmount(), 2);
  EXPECT_EQ(Inventory::getKeys(), 1);
  EXPECT_EQ(Inventory::getMaxHp(), 8 + 2 + 2);
  // The heart adds 2 to the 3 hp left, and the upgrade and the bonus heal by their amounts, 1 and
  // 2. The sum of 8 stays below the maximum of 12, so nothing is cut off.
  EXPECT_EQ(Inventory::getHp(), 3 + 2 + 1 + 2);
  // Base 3, upgrade 1, bonus 1 and weapon 2. The starting weapon has only the attack levels 1 and
  // 2, so the second whetstone is used up without raising it further.
  EXPECT_EQ(hero().getAtk(), 3u + 1 + 1 + 2);
  EXPECT_EQ(hero().getAtkSpdStat(), 4);
  EXPECT_GT(hero().moveSpeed, speed);
  EXPECT_TRUE(tagged(gameNodeTag::ITEM).empty());
}

TEST_F(Items, AnItemCountsOnceAndAnUnknownOneStays) {
  Item* coin = put(Item::create(kCoin, inWorld({50, 50}), false));
  Inventory::pickUp(coin);
  // The same node picked up twice within a tick must not pay twice.
  Inventory::pickUp(coin);
  EXPECT_EQ(Inventory::getMoney(), 5);
  take(kUnknownType);
  // The one item left is the unknown one: a pickup without an effect is not used up.
  EXPECT_EQ(tagged(gameNodeTag::ITEM).size(), 1u);
  EXPECT_EQ(Item::create(kNone, {}, true), nullptr);
}

TEST_F(Items, BonusesKeepWithinTheirCaps) {
  Inventory::IncreaseAdditionalHp(12);
  Inventory::IncreaseInstantHp(2);
  // On top of 12 permanent points the second bonus brings nothing, and the total stays at 2.
  Inventory::IncreaseInstantHp(2);
  EXPECT_EQ(Inventory::getInstantHp(), 2);

  Inventory::IncreaseAdditionalAtk();
  Inventory::IncreaseAdditionalAtk();
  // These make 7 together, but beside two permanent points the bonus ends at 5.
  for (const int amount : {4, 2, 1}) Inventory::IncreaseInstantAtk(amount);
  EXPECT_EQ(Inventory::getInstantAtk(), 5);

  // These add up to -10, but the bonus ends at -4.
  for (const int amount : {-5, -4, -1}) Inventory::IncreaseInstantMoveSpd(amount);
  EXPECT_EQ(Inventory::getInstantMoveSpd(), -4);
}

TEST_F(Items, AGambleIsSafeAtTheBaseAndOtherwiseLostFourTimesInTen) {
  int lost = 0;
  for (int i = 0; i < 300; ++i) {
    Inventory::initStat_Atk();
    hero().updateAtk();
    // From the base the gamble cannot be lost, which the assertion checks each time. Only the
    // second gamble stakes the point just won, and a loss takes the bonus back to 0.
    take(kAttackGamble);
    ASSERT_EQ(Inventory::getInstantAtk(), 1);
    take(kAttackGamble);
    lost += Inventory::getInstantAtk() == 0;
  }
  // Four in ten of 300 is 120. The standard deviation is about 8.5, so a margin of 30 leaves ample
  // room for chance.
  EXPECT_NEAR(lost, 120, 30);
  EXPECT_EQ(hero().getAtkStat(), 3 + Inventory::getInstantAtk());
}

TEST_F(Items, ALostHeartGambleNeverKills) {
  // A maximum above the base gives the gamble something to lose: 10 falls to 8.
  Inventory::IncreaseAdditionalHp(2);
  // Repeats until the damage count shows a loss, and sets the hp back to 3 each time so that
  // earlier wins do not add up.
  for (int i = 0; i < 100 && Inventory::getPlayerDamagedCount() == 0; ++i) {
    Inventory::clearWeapon();
    Inventory::initStat_Hp();
    Inventory::updateCurrentHp(3);
    take(kHpGamble);
  }
  EXPECT_EQ(Inventory::getHp(), 1);
  EXPECT_EQ(Inventory::getMaxHp(), 8);
}

TEST_F(Items, TheOldWeaponHopsAwayWithItsLevelAndIsNotTakenStraightBack) {
  take(kWhetstone);
  take(kSword);
  // Gives the dropped weapon time to land and, were it allowed, to be taken back.
  run(2);
  EXPECT_EQ(Inventory::getWeapon()->getItemInfo()->idx, kSword);
  const Item& old = first<Item>(gameNodeTag::ITEM);
  EXPECT_EQ(old.getWeapon()->getStat().reinforceLevel, 1);
  EXPECT_EQ(dynamic_cast<Label&>(*old.getView()->getChildren().at(0)).getString(), "+1");
}

TEST_F(Items, SubWeaponsStackQueueAndRunOut) {
  // The two packs of darts join into one stack of 6. Three stacks are the limit, so the nails push
  // out the oldest, and the darts land on the floor with their full quantity.
  for (const int item : {kDarts, kDarts, kStars, kStones, kNails}) take(item);
  using Stack = std::pair<int, int>;
  EXPECT_THAT(subWeapons(), ElementsAre(Stack{kStars, 3}, Stack{kStones, 3}, Stack{kNails, 3}));
  EXPECT_EQ(first<Item>(gameNodeTag::ITEM).getSubWeapon()->getQuantity(), 6);

  for (int use = 0; use < 3; ++use) {
    // A quarter of a second readies the front stack for one use. Three uses empty the stars, which
    // then leave the queue.
    Inventory::update(0.25f);
    Inventory::useSubWeapon({}, 0);
    Inventory::useSubWeapon({}, 0);  // Too soon, also for the next stack.
  }
  EXPECT_THAT(subWeapons(), ElementsAre(Stack{kStones, 3}, Stack{kNails, 3}));
}

TEST_F(Items, Prices) {
  EXPECT_EQ(costOf(kDarts), 145);
  EXPECT_EQ(costOf(kSword), 50);
  // This row gives a price but neither a stat nor a currency, and the offer costs nothing.
  EXPECT_EQ(costOf(kOddUpgrade), 0);
  EXPECT_EQ(Item::create(kKey, {}, false)->getCost(), 0);

  // What the hero already has moves the price of more: 4 points of attack turn the row's 50 into
  // 202, 2 points of additional hp turn 2 into 6, and a move speed of -2 turns 10 into 0.
  Inventory::IncreaseInstantAtk(4);
  EXPECT_EQ(costOf(kAttackBonus), 202);
  Inventory::IncreaseAdditionalHp(2);
  EXPECT_EQ(costOf(kHpUpgrade), 6);
  Inventory::IncreaseInstantMoveSpd(-2);
  EXPECT_EQ(costOf(kMoveSpeedBonus), 0);

  Play::setReinforceMax(1);
  std::set<int> swordPrices;
  // With the maximum at 1, a sword is offered at level 0 for 50 or at level 1 for 105. Thirty
  // offers are enough to see both.
  for (int i = 0; i < 30; ++i) swordPrices.insert(costOf(kSword));
  EXPECT_THAT(swordPrices, ElementsAre(50, 105));
}

TEST_F(Items, AnOfferIsTakenOnlyWhenPaidFor) {
  put(Item::createForShop(kKey, inWorld({100, 100})));
  const auto visit = [&] {
    // Moves away first, so that stepping onto the offer is a new contact on each visit.
    moveHeroTo({300, 300});
    run(0.3f);
    moveHeroTo({100, 95});
    run(0.3f);
  };
  Inventory::equipBonusCoin(29);
  visit();
  EXPECT_EQ(Inventory::getKeys(), 0);
  // 29 + 6 = 35 coins cover the price of 30 and leave 5.
  Inventory::equipBonusCoin(6);
  visit();
  EXPECT_EQ(Inventory::getKeys(), 1);
  EXPECT_EQ(Inventory::getMoney(), 5);
}

TEST_F(Items, ARunGoesOnFromThePreviousRegionsResult) {
  for (const int item : std::vector<int>{kSword, kWhetstone, kCoin, kKey, kHpBonus, kAttackBonus}) take(item);
  Inventory::hpDamaged(1);
  Inventory::SaveRegionClearData(200);

  Inventory::load();
  // A load looks for the result of the region a hundred lower. For 400 there is none from 300, so
  // no weapon is set, while 300 finds what was saved for 200.
  Inventory::LoadRegionClearData(400);
  EXPECT_EQ(Inventory::getWeapon(), nullptr);
  Inventory::LoadRegionClearData(300);
  EXPECT_EQ(Inventory::getHp(), 9);
  EXPECT_EQ(Inventory::getMaxHp(), 10);
  EXPECT_EQ(Inventory::getMoney(), 5);
  EXPECT_EQ(Inventory::getKeys(), 1);
  Inventory::ApplyUserStatsToUI();
  // The whetstone had raised the sword to level 1, the second value of its 5, 6 and 7, and that
  // level was saved with it.
  EXPECT_EQ(hero().getAtk(), 3u + 1 + 6);

  // The table has no item 4040, so the starting weapon takes its place.
  zald::RegionClearResults::add(200, {.weaponID = 4040, .weaponREINFORCE = 1});
  Inventory::LoadRegionClearData(300);
  EXPECT_EQ(Inventory::getWeapon()->getItemInfo()->idx, kStartingWeapon);
}

TEST_F(Items, TheFinalGemEndsTheRun) {
  // The reference keeps the region alive after the game has left it, so that it can still be asked
  // whether it runs.
  const RefPtr<Region> last = &region();
  take(kFinalGem);
  EXPECT_EQ(Inventory::getGemAmount(), 10);
  EXPECT_TRUE(runUntil([&] { return !last->isRunning(); }));
}

TEST_F(Items, AHopStaysInsideTheWallsAndEndsAtRest) {
  std::vector<Item*> coins;
  // The coins start only 8 away from two walls, so hops that head for them have to be stopped.
  for (int i = 0; i < 40; ++i) coins.push_back(put(Item::create(kCoin, inWorld({8, 8}), true)));
  run(0.5f);
  // Half a second into the hop the coin is about 20 up and can already be taken. After a full
  // second it has to lie still.
  EXPECT_NEAR(coins[0]->getViewPositionY(), 20, 1.5);
  EXPECT_TRUE(coins[0]->isPickupActive());
  run(0.5f);

  float farthest = 0;
  for (const Item* coin : coins) {
    EXPECT_GT(std::min(inRoom(*coin).x, inRoom(*coin).y), 0);
    EXPECT_EQ(coin->getViewPositionY(), 0);
    EXPECT_EQ(coin->getLinearVelocity(), Vec2{});
    farthest = std::max(farthest, inRoom(*coin).distance({8, 8}));
  }
  EXPECT_GT(farthest, 25);
  // The rooms keep loot that a dropped weapon could land on farther off than this.
  EXPECT_LT(farthest, test::hopReach());
}

TEST_F(Items, AFallingItemWaitsForItsTwinkleAndLandsOnItsSpot) {
  const Item* gem = put(Item::create(kFinalGem, inWorld({100, 100}), true));
  run(0.3f);
  // The drop effect holds the gem 100 up at first. Only its view comes down, so the item's place
  // in the room is the same at the end.
  EXPECT_EQ(gem->getViewPositionY(), 100);
  EXPECT_TRUE(runUntil([&] { return gem->getViewPositionY() == 0; }, 4));
  EXPECT_EQ(inRoom(*gem), (Vec2{100, 100}));
  EXPECT_TRUE(gem->getView()->getChildren().empty());
}

}  // namespace
