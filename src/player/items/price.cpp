/*
 * Works out what a shop asks, from the price in the item's record and the present state of the
 * run. Permanent upgrades, weapons, stacks and run bonuses each have their own formula, and other
 * types cost what the record says. Fractions are cut off, and priceOf() raises a negative result
 * to 0.
 */
#include "player/items/price.h"

#include <algorithm>
#include <cmath>

#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "tables/item_info.h"

namespace zald {
namespace {

// Each point of bonus held adds a fixed sum, and each beyond the first few also a share of the price.
struct BonusMarkup {
  int cheapPoints;
  float sharePerPoint;
  int sumPerPoint;

  // For kHpMarkup, a price of 100 and a bonus of 6: two points lie beyond the cheap 4, so the
  // share is 100 * 2 * 0.4 = 80, the fixed sum is 42 * 6 = 252, and the result is 432. A negative
  // bonus adds no share but lowers the price through the fixed sum.
  int apply(int price, int bonus) const {
    const float share = static_cast<float>(price * std::max(bonus - cheapPoints, 0)) * sharePerPoint;
    return static_cast<int>(static_cast<float>(price) + share + static_cast<float>(sumPerPoint * bonus));
  }
};
constexpr BonusMarkup kHpMarkup{4, 0.4f, 42};
constexpr BonusMarkup kAttackMarkup{2, 0.2f, 33};
constexpr BonusMarkup kAttackSpeedMarkup{2, 0.05f, 55};
constexpr BonusMarkup kMoveSpeedMarkup{2, 0.1f, 37};

constexpr float kSharePerThrowable = 0.15f;

int upgradePrice(int itemIdx, int price) {
  switch (itemIdx) {
    // Each level held adds the full price again: 100 at level 2 becomes 300.
    case common::ItemIdx::kHpUpgrade: return price + price * Inventory::getAdditionalHp();
    case common::ItemIdx::kTreasureUpgrade: return price + price * Inventory::getTreasureLv();
    case common::ItemIdx::kAttackUpgrade: return price + price * Inventory::getAdditionalAtk();
    default: return 0;
  }
}

// Level 0 costs the plain price. The sine makes the markup grow with the square of the level; when
// it is 0, growth is even: price 100, lvPerPrice 20 and level 2 give 300 + 0.5 * 20 * 2 = 320.
int weaponPrice(const Json& data, int price, int level) {
  const double steepness = std::sin(3.14 * data["weightForLV"].asDouble());
  const double markup = 0.5 * data["lvPerPrice"].asDouble() * level * (1 + 2 * level * steepness);
  return static_cast<int>(static_cast<float>(static_cast<float>(price * (level + 1)) + markup));
}

int subWeaponPrice(float price, int quantity) {
  // Each throwable adds 15 percent: a price of 40 with 5 in the stack gives 70.
  return static_cast<int>(price + price * kSharePerThrowable * static_cast<float>(quantity));
}

int askingPrice(const Item& item) {
  const common::itemInfo& info = *item.getItemInfo();
  const int price = info.data["price"].asInt();
  switch (info.type) {
    using enum common::itemInfo::TYPE;
    case PERMANENT_STAT: return upgradePrice(info.idx, price);
    case WEAPON: return weaponPrice(info.data, price, item.getWeapon()->getStat().reinforceLevel);
    case SUB_WEAPON: return subWeaponPrice(static_cast<float>(price), item.getSubWeapon()->getQuantity());
    case INSTANT_HP: return kHpMarkup.apply(price, Inventory::getInstantHp());
    case INSTANT_ATK: return kAttackMarkup.apply(price, Inventory::getInstantAtk());
    case INSTANT_ATK_SPD: return kAttackSpeedMarkup.apply(price, Inventory::getInstantAtkSpd());
    case INSTANT_MOVE_SPD: return kMoveSpeedMarkup.apply(price, Inventory::getInstantMoveSpd());
    default: return price;
  }
}

}  // namespace

int priceOf(const Item& item) { return std::max(askingPrice(item), 0); }

}  // namespace zald
