/*
 * Checks what the drop lists and treasure boxes hand out, against eight made-up item rows. The
 * fixture loads items, flags and drop lists afresh for each test, and its helpers empty the shop,
 * open one box or average ten thousand. Draws can use up the lists, which are shared state, so
 * DropTable::reset() decides whether one draw affects the next.
 */
#include "tables/drop_table.h"

#include <gmock/gmock.h>

#include "framework/random.h"
#include "support/test_host.h"
#include "tables/item_info.h"
#include "tables/tables.h"

namespace {

using namespace common;
using enum DropTable::eDropType;
using Grade = DropContentsGeneratorForTreasureBox::TreasureBoxGrade;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using zald::GameFlags;

enum Item { kOneCoin = 1, kSureBonus, kSword, kKnife, kApple, kDice, kUnlockable, kFirstTimeOffer };

struct Drops : testing::Test, test::TestHost {
  Drops() {
    // Rows 7 and 8 want opposite states of flag 4, since a missing value reads as false, so the
    // shop offers one or the other.
    files.assets[itemInfo::kPath] = R"([
        {"idx": 1, "dropCategory": "[0, 32, -1]", "dropCondition": "null"},
        {"idx": 2, "dropCategory": "[3]"},
        {"idx": 3, "dropCategory": "[11, 26]"},
        {"idx": 4, "dropCategory": "[12]"},
        {"idx": 5, "dropCategory": "[13]"},
        {"idx": 6, "dropCategory": "[14]"},
        {"idx": 7, "dropCategory": "[26]", "dropCondition": "{\"type\": 2, \"flag\": 4, \"value\": true}"},
        {"idx": 8, "dropCategory": "[26]", "dropCondition": "{\"type\": 2, \"flag\": 4}"}])";
    resetRandomEngine();
    unloadTables();
    itemInfoTable::load();
    GameFlags::load();
    // Comes last, because the lists are filled from the item rows and the flags.
    DropTable::load();
  }

  // Stops at the 0 an exhausted list returns, so it suits only lists that run out.
  static std::vector<int> emptyTheShop() {
    std::vector<int> goods;
    while (const int item = DropTable::getItemIdx(kShop)) goods.push_back(item);
    return goods;
  }

  static std::vector<int> box(Grade grade, const Json& data = {}) {
    std::vector<int> items;
    DropContentsGeneratorForTreasureBox::generateIndexes(items, grade, data);
    return items;
  }

  // How many of an item a hundred boxes hold, on average.
  static double perHundredBoxes(Grade grade, int item) {
    long count = 0;
    for (int i = 0; i < 10'000; ++i) {
      // Otherwise a weapon taken by one box would be missing from the next and skew the average.
      DropTable::reset();
      count += std::ranges::count(box(grade), item);
    }
    return count / 100.;
  }
};

TEST_F(Drops, TheShopSellsEachItemOnceAndRestocksByTheFlags) {
  GameFlags::set(GameFlags::eProgressType::kPurchase, 4, true);
  // The shop was stocked before the flag was set, so item 8 stays on sale until reset() reads the
  // flags again.
  EXPECT_THAT(emptyTheShop(), UnorderedElementsAre(kSword, kFirstTimeOffer));
  DropTable::reset();
  EXPECT_THAT(emptyTheShop(), UnorderedElementsAre(kSword, kUnlockable));
}

TEST_F(Drops, EmptyAndFixedLists) {
  EXPECT_EQ(DropTable::getItemIdx(kZoneClear), ItemIdx::kNone);
  EXPECT_EQ(DropTable::getItemIdx(static_cast<DropTable::eDropType>(7)), ItemIdx::kNone);
  EXPECT_EQ(DropTable::getItemIdx(kFinalGem), ItemIdx::kFinalGem);
}

TEST_F(Drops, AWeaponBoxFallsBackOnSupplies) {
  EXPECT_THAT(box(Grade::kWeapon), ElementsAre(kSword));
  EXPECT_THAT(box(Grade::kWeapon), ElementsAre(kApple));
}

TEST_F(Drops, AListedBoxGivesOneWholeRow) {
  EXPECT_THAT(box(Grade::kListed, Json::parse(R"({"item": [[1, 2], [3]]})")),
              AnyOf(ElementsAre(1, 2), ElementsAre(3)));
  EXPECT_TRUE(box(Grade::kListed).empty());
}

TEST_F(Drops, BoxesKeepTheirOdds) {
  EXPECT_NEAR(perHundredBoxes(Grade::kNormal, kOneCoin), 260, 2);
  EXPECT_NEAR(perHundredBoxes(Grade::kNormal, ItemIdx::kKey), 9, 1.5);
  EXPECT_NEAR(perHundredBoxes(Grade::kLocked, kApple), 40, 2);
  EXPECT_NEAR(perHundredBoxes(Grade::kLocked, kSword), 30, 2);
  EXPECT_NEAR(perHundredBoxes(Grade::kLocked, kKnife), 20, 2);
  // That is 2.4 per hundred, with a standard deviation near 0.15 over 10,000 boxes, so 0.6 allows
  // about four.
  EXPECT_NEAR(perHundredBoxes(Grade::kLocked, kSureBonus), 40 * 0.06, 0.6);
  EXPECT_NEAR(perHundredBoxes(Grade::kRich, kOneCoin), 30 * 2 + 37 * 4 + 33 * 2.6, 4);
}

}  // namespace
