/*
 * Plays the practice region from the title screen through the keyboard, with KeyPlayer steering
 * the hero. SetUp picks the region with a key and waits until it runs; the tests then walk, fight,
 * gather and buy, and read the outcome from Inventory. TearDown demands an empty log, so a run
 * that reaches its goal but logs a line still fails.
 */
#include <gmock/gmock.h>

#include "level/objects/gate.h"
#include "player/input/input_device.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "scenes/title_scene.h"
#include "support/bot/key_player.h"
#include "support/played_game.h"
#include "support/test_input.h"
#include "tables/region_info.h"

using zald::Inventory;
using enum common::gateInfo::eTYPE;

namespace {

// The practice region, played from the title with the keyboard alone.
struct PracticeRun : testing::Test, test::PlayedGame {
  void SetUp() override {
    show(titleScene::create());
    test::tap(KeyCode::k1);
    ASSERT_TRUE(runUntil(Region::running));
  }

  void TearDown() override { EXPECT_THAT(log.lines, testing::IsEmpty()); }

  // Returns false when the room has no gate of that type or when the hero does not get through it.
  // A changed play zone is the sign that he did.
  bool leaveBy(common::gateInfo::eTYPE exit) {
    const Zone* room = &zone();
    for (zaldNode* node : tagged(gameNodeTag::GATE)) {
      const auto* gate = static_cast<Gate*>(node);
      const Vec2 sensor = gate->getPosition() + gate->getInfo().bodyRect.origin;
      if (gate->getInfo().type == exit)
        return player.walkUntil(sensor, [&] { return Play::getPlayZone() != room; });
    }
    return false;
  }

  // Takes the reference by value, so that the item outlives its pickup and can still be asked
  // whether it is dead.
  bool take(RefPtr<zaldNode> item) {
    return player.walkUntil(item->getPosition(), [&] { return item->isDead(); });
  }

  static std::vector<zald::Item*> items(bool forSale) {
    std::vector<zald::Item*> found;
    for (zaldNode* node : tagged(gameNodeTag::ITEM)) {
      auto* item = static_cast<zald::Item*>(node);
      if ((item->getCost() > 0) == forSale) found.push_back(item);
    }
    return found;
  }

  bool gatherLoot() {
    run(1);
    // Asks for the list anew each round, because an item just taken must not be touched again. One
    // item out of reach ends the gathering.
    while (!items(false).empty()) {
      if (!take(items(false).front())) return false;
    }
    return true;
  }

  test::KeyPlayer player{*this};
};

TEST_F(PracticeRun, TheHeroFightsHisWayToThePortal) {
  ASSERT_TRUE(gatherLoot());
  ASSERT_EQ(Inventory::getSubWeapons().size(), 1u);
  const int knives = Inventory::getSubWeapons().front()->getQuantity();
  run(1);
  test::tap(zald::kSubWeaponKey);
  tick();
  EXPECT_EQ(Inventory::getSubWeapons().front()->getQuantity(), knives - 1);

  ASSERT_TRUE(leaveBy(kEdgeUp));
  ASSERT_TRUE(player.attackAll(gameNodeTag::ACTOR));
  ASSERT_TRUE(leaveBy(kEdgeRight));
  ASSERT_TRUE(player.attackAll(gameNodeTag::ACTOR));
  EXPECT_EQ(Inventory::getIndexesOfDeathEnemy().size(), 5u);

  ASSERT_EQ(Inventory::getWeapon()->getSkillStack(), 1);
  test::tap(zald::kSkillKey);
  tick();
  EXPECT_EQ(Inventory::getWeapon()->getSkillStack(), 0);

  ASSERT_TRUE(gatherLoot());
  // The gate to the right costs a key, so the loot has to be gathered before it.
  const int keys = Inventory::getKeys();
  ASSERT_TRUE(leaveBy(kEdgeRight));
  EXPECT_EQ(Inventory::getKeys(), keys - 1);

  const int money = Inventory::getMoney();
  // The first wait sees this region end and the second sees the next one start; the money must
  // survive the change.
  ASSERT_TRUE(player.walkUntil(first(gameNodeTag::WARP).getPosition(), [] { return !Region::running(); }));
  ASSERT_TRUE(runUntil(Region::running));
  EXPECT_EQ(Inventory::getMoney(), money);
}

TEST_F(PracticeRun, TheStoreSellsOnlyToAHeroWhoCanPay) {
  ASSERT_TRUE(leaveBy(kEdgeRight));
  // The cheapest offer needs the least loot. The room must have something for sale, since the
  // minimum of an empty list is undefined.
  const RefPtr<zald::Item> offer = std::ranges::min(items(true), {}, &zald::Item::getCost);
  const Vec2 inFront = offer->getPosition() - Vec2{0, 64};
  // Walks right over the offer before any loot is gathered and back again. An item that was sold
  // would be dead.
  ASSERT_TRUE(player.walkTo(inFront) && player.walkTo(offer->getPosition()) && player.walkTo(inFront));
  EXPECT_FALSE(offer->isDead());

  // The boxes pay for the purchase. He ends in front of the offer, so the money is read before he
  // touches it.
  ASSERT_TRUE(player.attackAll(gameNodeTag::TREASURE_BOX) && gatherLoot() && player.walkTo(inFront));
  const int money = Inventory::getMoney();
  const int cost = offer->getCost();
  ASSERT_GE(money, cost);
  ASSERT_TRUE(take(offer.get()));
  EXPECT_EQ(Inventory::getMoney(), money - cost);
}

TEST_F(PracticeRun, AHeroWhoDoesNotFightDiesAndComesBackWhole) {
  // Puts a bare one-room arena where the lobby is read from, before the hero dies and is sent
  // there.
  const std::string arena = test::writeArena(files, {{}});
  files.assets[common::RegionInfo::getLobbyPath()] = files.assets[arena];
  ASSERT_TRUE(leaveBy(kEdgeUp));
  ASSERT_TRUE(player.walkUntil(
      first(gameNodeTag::ACTOR).getPosition(), [] { return Inventory::getHp() <= 0; }, 90));
  // Without waiting for the old region to end, the next wait would be met at once.
  ASSERT_TRUE(runUntil([] { return !Region::running(); }));
  ASSERT_TRUE(runUntil(Region::running));

  EXPECT_EQ(Inventory::getHp(), Inventory::getMaxHp());
  EXPECT_TRUE(player.walkTo(Play::getPlayerBodyAreaCenter() + Vec2{20, 0}));
}

}  // namespace
