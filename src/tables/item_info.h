#pragma once

#include <bitset>

#include "framework/animation_info.h"
#include "save/game_flags.h"
#include "tables/area.h"
#include "tables/table.h"

namespace common {

// The items that the code knows by number.
namespace ItemIdx {
enum : int {
  kNone = 0,
  kStartingWeapon = 1,
  kCoin = 101,
  kCoins = 102,
  kHoard = 103,
  kGem = 111,
  kFinalGem = 121,  // The last boss's prize; taking it ends the run.
  kKey = 201,
  kHeart = 301,
  kHpUpgrade = 50001,
  kTreasureUpgrade = 50003,
  kAttackUpgrade = 50031,
  kAttackBonus = 60021,
  kAttackGamble = 60026,
  kAttackSpeedBonus = 60031,
  kAttackSpeedGamble = 60036,
  kMoveSpeedBonus = 60041,
  kMoveSpeedGamble = 60046,
};
}  // namespace ItemIdx

struct itemInfo {
  // What picking the item up does. An INSTANT bonus lasts for the run; its GAMBLE form may backfire.
  enum class TYPE {
    WEAPON = 1,
    CURRENCY = 2,
    KEY = 3,
    HP_RECOVERY = 4,
    SUB_WEAPON = 100,
    PERMANENT_STAT = 1000,
    INSTANT_HP = 2011,
    INSTANT_HP_GAMBLE = 2012,
    INSTANT_ATK = 2021,
    INSTANT_ATK_GAMBLE = 2022,
    INSTANT_ATK_SPD = 2031,
    INSTANT_ATK_SPD_GAMBLE = 2032,
    INSTANT_MOVE_SPD = 2041,
    INSTANT_MOVE_SPD_GAMBLE = 2042,
    WEAPON_REINFORCE = 2051,
  };

  // The item drops only while this progress flag has this value.
  struct DropCondition {
    zald::GameFlags::eProgressType type = zald::GameFlags::eProgressType::kNoCondition;
    int flag = -1;
    bool value = false;
  };

  static constexpr const char* kPath = "data/item.json";
  static itemInfo create(const Json& row);

  bool isDropEnable() const;

  int idx = 0;
  TYPE type{};
  std::bitset<32> dropCategories;  // By DropTable::eDropType.
  DropCondition dropCondition;
  Rect bodyRect;
  zald::animationControllerInfo animation;
  Json data;
};
using itemInfoTable = Table<itemInfo>;

}  // namespace common
