/*
 * Picks the items that drops and treasure boxes give, as item indexes. DropTable keeps a list of
 * candidates for each drop type, filled from the item table, which must therefore be loaded before
 * load runs. The box generator rolls percentages to choose types and then draws from those shared
 * lists, so a weapon taken by one box is gone for the next until reset.
 */
#include "tables/drop_table.h"

#include "framework/random.h"
#include "tables/item_info.h"

namespace common {
namespace {

using enum DropTable::eDropType;

constexpr float kGambleStaysPercent = 94;

float rollPercent() { return ZaldMath::getRandom_Float(0, 100); }

// Each draw adds one entry, ItemIdx::kNone included when the list is empty. A count of 0 adds
// nothing.
void draw(std::vector<int>& out, DropTable::eDropType type, int count = 1) {
  while (count-- > 0) out.push_back(DropTable::getItemIdx(type));
}

// Once the region's weapons have all been found, a supply stands in.
void drawWeapon(std::vector<int>& out) {
  const int weapon = DropTable::getItemIdx(kWeapon);
  out.push_back(weapon != ItemIdx::kNone ? weapon : DropTable::getItemIdx(kSupply));
}

void fillLockedBox(std::vector<int>& out) {
  DropContentsGeneratorForTreasureBox::generateIndexesOfNormal(out);

  // Supply and gamble have 40 percent each, and the last 20 add nothing. The second roll below is
  // independent and always adds something.
  if (const float roll = rollPercent(); roll <= 40) {
    draw(out, kSupply);
  } else if (roll <= 80) {
    draw(out, kGamble);
  }

  if (const float roll = rollPercent(); roll <= 20) {
    draw(out, kSubWeapon);
  } else if (roll <= 50) {
    drawWeapon(out);
  } else {
    draw(out, kCoin);
  }
}

void fillRichBox(std::vector<int>& out) {
  // The three outcomes have 30, 37 and 33 percent.
  if (const float roll = rollPercent(); roll <= 30) {
    draw(out, kSubWeapon);
    draw(out, kCoin, ZaldMath::getRandom_Int(1, 3));
  } else if (roll <= 67) {
    draw(out, kSupply);
    draw(out, kCoin, ZaldMath::getRandom_Int(3, 5));
  } else {
    DropContentsGeneratorForTreasureBox::generateIndexesOfNormal(out);
  }
}

void fillListedBox(std::vector<int>& out, const Json& rows) {
  if (rows.empty()) return;
  // One row is picked and all of its items are given.
  for (const int item : rows[ZaldMath::getRandom_Int(0, rows.size() - 1)].asInts()) out.push_back(item);
}

}  // namespace

void DropTable::load() {
  if (!lists_.empty()) return;
  for (const auto type : {kCoin, kKey, kRecovery, kBonus, kSupply, kGamble, kZoneClear}) {
    load_items(lists_[type], type);
  }
  reset();
}

void DropTable::reset() {
  // Refilling brings back drawn weapons and shop items, and asks isDropEnable afresh.
  for (const auto type : {kWeapon, kSubWeapon, kShop}) load_items(lists_[type], type);
}

int DropTable::getItemIdx(eDropType type) {
  if (type == kFinalGem) return ItemIdx::kFinalGem;
  const auto found = lists_.find(type);
  if (found == lists_.end()) return ItemIdx::kNone;

  if (type == kWeapon || type == kShop) return generateItemIdxAndRemove(found->second);
  // A roll of 93.9 stays a gamble and 94 turns into a bonus. The bonus type does not come back
  // here, so the call nests only once.
  if (type == kGamble && FreshRandom().nextFloat(0, 100) >= kGambleStaysPercent) return getItemIdx(kBonus);
  return generateItemIdx(found->second);
}

void DropTable::load_items(std::vector<int>& list, eDropType type) {
  list.clear();
  for (const auto& [idx, item] : itemInfoTable::all()) {
    if (item->dropCategories[static_cast<size_t>(type)] && item->isDropEnable()) list.push_back(idx);
  }
}

int DropTable::generateItemIdx(const std::vector<int>& list) {
  return list.empty() ? ItemIdx::kNone : FreshRandom().pick(list);
}

int DropTable::generateItemIdxAndRemove(std::vector<int>& list) {
  return list.empty() ? ItemIdx::kNone : drawAndRemove(list);
}

void DropContentsGeneratorForTreasureBox::generateIndexes(std::vector<int>& out, TreasureBoxGrade grade,
                                                          const Json& data) {
  switch (grade) {
    case TreasureBoxGrade::kNormal: return generateIndexesOfNormal(out);
    case TreasureBoxGrade::kLocked: return fillLockedBox(out);
    case TreasureBoxGrade::kRich: return fillRichBox(out);
    case TreasureBoxGrade::kSubWeapon: return draw(out, kSubWeapon);
    case TreasureBoxGrade::kWeapon: return drawWeapon(out);
    case TreasureBoxGrade::kBonus: return draw(out, kBonus);
    case TreasureBoxGrade::kListed: return fillListedBox(out, data["item"]);
  }
}

void DropContentsGeneratorForTreasureBox::generateIndexesOfNormal(std::vector<int>& out) {
  // One roll decides coins and keys together, so keys come only with three coins: 30 gives two
  // coins, 95 three and a key, 99 three and two keys.
  const float roll = rollPercent();
  draw(out, kCoin, roll <= 40 ? 2 : 3);
  if (roll > 93) out.push_back(ItemIdx::kKey);
  if (roll > 98) out.push_back(ItemIdx::kKey);
}

}  // namespace common
