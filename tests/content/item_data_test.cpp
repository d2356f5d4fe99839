// The rules that the item table has to keep.

#include <gmock/gmock.h>

#include "player/items/item.h"
#include "player/items/weapon.h"
#include "support/played_game.h"
#include "tables/drop_table.h"
#include "tables/item_info.h"
#include "tables/object_info.h"
#include "tables/projectile_info.h"

namespace {

using namespace common;
using enum DropTable::eDropType;
using Type = itemInfo::TYPE;
using zald::Weapon;

// The helpers are static, so the lambdas in the tests can call them without capturing the fixture.
// A test hands its check to forEachItem, which runs it once per row of the item table.
struct ItemData : testing::Test, test::PlayedGame {
  template <class Check>
  static void forEachItem(Check check) {
    for (const auto& [idx, item] : itemInfoTable::all()) {
      // Names the row in the message of a failure inside check. A plain return in check skips just
      // this item and the loop goes on.
      SCOPED_TRACE("item " + std::to_string(idx));
      check(*item);
    }
  }

  static bool isIn(const itemInfo& item, DropTable::eDropType list) {
    // The enumerator's number is the position of that list's flag in dropCategories, so the two
    // have to stay in the same order.
    return item.dropCategories[static_cast<size_t>(list)];
  }

  static bool namesProjectile(const Json& idx) { return projectileInfoTable::get(idx.asInt()) != nullptr; }
};

TEST_F(ItemData, EveryItemCanBeShownAndTouched) {
  enterArena();
  forEachItem([](const itemInfo& item) {
    EXPECT_TRUE(zald::Item::create(item.idx, {}, false));
    EXPECT_TRUE(item.animation.animations.contains(zald::ani::kIdle));
    // A product above zero rules out a width or height of zero.
    EXPECT_GT(item.bodyRect.size.width * item.bodyRect.size.height, 0);
  });
  // Stands outside the loop, so it also catches what creation merely logged while still returning
  // an item, though the failure carries no item trace.
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(ItemData, TheItemsThatTheCodeNamesHaveTheirTypes) {
  using namespace ItemIdx;
  const std::pair<Type, std::vector<int>> kExpected[] = {
      {Type::WEAPON, {kStartingWeapon}},
      {Type::CURRENCY, {101, 102, 103, kGem, ItemIdx::kFinalGem}},
      {Type::KEY, {ItemIdx::kKey}},
      {Type::HP_RECOVERY, {kHeart}},
      {Type::SUB_WEAPON, {10001, 10002, 10011, 10012, 10021, 10031, 10032, 10041, 10051, 10052}},
      {Type::PERMANENT_STAT, {kHpUpgrade, kTreasureUpgrade, kAttackUpgrade}},
      {Type::INSTANT_ATK, {kAttackBonus}},
      {Type::INSTANT_ATK_GAMBLE, {60026}},
      {Type::INSTANT_ATK_SPD, {kAttackSpeedBonus}},
      {Type::INSTANT_ATK_SPD_GAMBLE, {60036}},
      {Type::INSTANT_MOVE_SPD, {kMoveSpeedBonus}},
      {Type::INSTANT_MOVE_SPD_GAMBLE, {60046}},
  };
  for (const auto& [type, items] : kExpected) {
    for (const int idx : items) {
      const auto item = itemInfoTable::get(idx);
      // The null check comes first, so a missing row fails with its number printed instead of
      // crashing the test.
      EXPECT_TRUE(item && item->type == type) << idx;
    }
  }
}

TEST_F(ItemData, NoDropListIsEmptyInANewGame) {
  for (const auto list :
       {kCoin, kKey, kRecovery, kBonus, kWeapon, kSubWeapon, kSupply, kGamble, kZoneClear, kShop}) {
    const auto& items = itemInfoTable::all();
    // One item per list is enough, but it has to be in the list and droppable at once: a list
    // whose items are all still disabled counts as empty.
    EXPECT_TRUE(std::ranges::any_of(items, [&](const auto& row) {
      return isIn(*row.second, list) && row.second->isDropEnable();
    })) << static_cast<int>(list);
  }
}

// The other lists are filled once, at start-up, and would not notice the flag until the next.
TEST_F(ItemData, UnlockableItemsAreOnlyInTheListsThatRefill) {
  forEachItem([](const itemInfo& item) {
    if (item.dropCondition.type == zald::GameFlags::eProgressType::kNoCondition) return;
    // Each flag adds 0 or 1. An item in kWeapon and kShop gives 2 and passes with a count of 2;
    // were it also in kCoin, the count would be 3 and the comparison below would fail.
    const size_t refilled = isIn(item, kWeapon) + isIn(item, kSubWeapon) + isIn(item, kShop);
    EXPECT_GT(refilled, 0u);
    EXPECT_EQ(item.dropCategories.count(), refilled);
  });
}

TEST_F(ItemData, NothingOnSaleIsFree) {
  forEachItem([](const itemInfo& item) {
    // Permanent stat items are priced here even when they are not in the kShop list.
    if (isIn(item, kShop) || item.type == Type::PERMANENT_STAT) {
      EXPECT_GT(zald::Item::createForShop(item.idx, {})->getCost(), 0);
    }
  });
}

TEST_F(ItemData, WeaponsFireAndTheirSkillsComeBack) {
  using Skill = Weapon::SkillUseType;
  std::set<Skill> skills;
  forEachItem([&](const itemInfo& item) {
    if (item.type != Type::WEAPON) return;
    const Weapon weapon(itemInfoTable::get(item.idx), 0);
    skills.insert(weapon.getSkillUseType());
    EXPECT_TRUE(namesProjectile(item.data["projectile"]));
    EXPECT_TRUE(namesProjectile(item.data["skillProjectile"]));
    EXPECT_GT(weapon.getStat().atk, 0u);
    EXPECT_GT(weapon.getStat().spd, 0);
    // Equal neighbours count as sorted: 3, 3, 5 passes, while 3, 5, 4 fails.
    EXPECT_TRUE(std::ranges::is_sorted(item.data["stat"]["atk"].asInts()));
    // The other two skill types are not asked for stacks or points.
    if (weapon.getSkillUseType() == Skill::kKey || weapon.getSkillUseType() == Skill::kAutomatic) {
      EXPECT_GT(weapon.getMaxSkillStack(), 0);
      EXPECT_GT(weapon.getSkillPointPerStack(), 0);
      EXPECT_THAT(item.data["skillPointRegenType"].asInt(), testing::AnyOf(1, 2, 3));
    }
  });
  // A set iterates in ascending order, so this list follows the order of the enumerators. It
  // demands that each of the four types occurs on some weapon and that no fifth one does.
  EXPECT_THAT(skills, testing::ElementsAre(Skill::kRandom, Skill::kKey, Skill::kAutomatic, Skill::kFree));
}

TEST_F(ItemData, SubWeaponsHaveSomethingToThrow) {
  forEachItem([](const itemInfo& item) {
    if (item.type != Type::SUB_WEAPON) return;
    EXPECT_TRUE(namesProjectile(item.data["projectile"]));
    EXPECT_GT(item.data["weightForDamage"].asFloat(), 0);
    EXPECT_GT(item.data["quantity_min"].asInt(), 0);
    EXPECT_LE(item.data["quantity_min"].asInt(), item.data["quantity_max"].asInt());
    // The field is optional; a sub weapon without it skips the check of the object.
    if (const auto objectIdx = item.data["objIdx"].tryInt()) {
      const auto bomb = objectInfoTable::get(*objectIdx);
      // The link has to hold both ways: the object that the item names must name the same item in
      // return.
      EXPECT_TRUE(bomb && bomb->data["itemIdx"].asInt() == item.idx);
    }
  });
}

TEST_F(ItemData, BoxesListOnlyItemsThatExist) {
  for (const auto& [idx, object] : objectInfoTable::all()) {
    for (const Json& row : object->data["item"]) {
      // Each row is itself a list of item numbers, hence the second loop.
      for (const int item : row.asInts()) EXPECT_TRUE(itemInfoTable::get(item)) << "object " << idx;
    }
  }
}

}  // namespace
