/*
 * Draws an enemy's drops as a list of item indices, with a recipe for each grade that drops
 * anything. Each percent roll is made afresh, so one drop does not sway another.
 */
#include "enemies/loot.h"

#include "framework/random.h"
#include "tables/drop_table.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"

namespace {

using common::DropTable;
using enum common::DropTable::eDropType;
namespace ItemIdx = common::ItemIdx;

float rollPercent() { return common::ZaldMath::getRandom_Float(0, 100); }

void addCoins(std::vector<int>& loot, int count) {
  for (int i = 0; i < count; ++i) loot.push_back(DropTable::getItemIdx(kCoin));
}

void addEpicLoot(std::vector<int>& loot) {
  // A sub-weapon in about 85 of 100 cases, else a recovery item; the key below has its own chance
  // of about 30.
  loot.push_back(DropTable::getItemIdx(rollPercent() <= 85 ? kSubWeapon : kRecovery));
  if (rollPercent() > 70) loot.push_back(ItemIdx::kKey);
  addCoins(loot, 3);
}

void addBossLoot(std::vector<int>& loot) {
  loot.insert(loot.end(), rollPercent() > 90 ? 2 : 1, ItemIdx::kGem);
  loot.insert(loot.end(), rollPercent() > 50 ? 2 : 1, ItemIdx::kHeart);
  // One roll serves both limits, and its fraction is cut off: 30.9 counts as 30 and gives two
  // coins, 31 gives three and 81 gives four.
  const int wealth = static_cast<int>(rollPercent());
  addCoins(loot, wealth <= 30 ? 2 : wealth <= 80 ? 3 : 4);
  loot.push_back(DropTable::getItemIdx(kBonus));
}

}  // namespace

std::vector<int> drawLoot(const common::monsterInfo& info, int extraItemIdx) {
  using Grade = common::monsterInfo::Grade;

  std::vector<int> loot;
  if (!info.data["drop"].asBool(true)) return loot;
  switch (info.grade()) {
    case Grade::kNormal:
      // Here the map's item replaces the coin roll, while a boss adds it to its own loot.
      if (extraItemIdx != ItemIdx::kNone) return {extraItemIdx};
      if (rollPercent() <= 45) addCoins(loot, 1);
      break;
    case Grade::kEpic: addEpicLoot(loot); break;
    case Grade::kBoss:
      addBossLoot(loot);
      if (extraItemIdx != ItemIdx::kNone) loot.push_back(extraItemIdx);
      break;
    case Grade::kLastBoss: loot.push_back(DropTable::getItemIdx(kFinalGem)); break;
    case Grade::kNone: break;
  }
  return loot;
}
