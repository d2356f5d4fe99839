#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace common {
struct itemInfo;
}

namespace zald {

class Item;
class SubWeapon;
class Weapon;
struct RegionClearResult;

// What the hero carries through a run. It outlives the scenes, and shows its changes on the HUD when there
// is one. An "instant" bonus lasts for the run; an "additional" stat is that plus the permanent upgrades.
class Inventory {
 public:
  static constexpr size_t kSubWeaponSlots = 3;

  // Starts empty and reads the save slots.
  static void load();
  static void save();
  static void clearAllSaveData();
  // Runs the cool-downs of the weapon and of the sub-weapon in use.
  static void update(float dt);

  // Together these begin a fresh run.
  static void initStat_Hp();
  static void initStat_Atk() { instance.instantATK_ = 0; }
  static void initStat_AtkSpd() { instance.instantATKSPD_ = 0; }
  static void initStat_MoveSpd() { instance.instantMOVESPD_ = 0; }
  // Back to the starting weapon, with no sub-weapons and no bonus to hit points or attack.
  static void clearWeapon();
  static void clearMoneyAndKeys() { instance.money_ = instance.keys_ = 0; }

  static void SaveRegionClearData(int regionIdx);
  // Goes on from the saved result of the region before this one, if there is one.
  static void LoadRegionClearData(int regionIdx);
  static const RegionClearResult& GetRegionClearData(int regionIdx);
  // Brings the hero and the HUD up to date with everything.
  static void ApplyUserStatsToUI();

  // Applies the item and removes it. An item of an unknown type stays.
  static void pickUp(Item* item);

  // Spending more than is held gives false and changes nothing.
  static int getMoney() { return instance.money_; }
  static bool spendMoney(int amount);
  static void equipBonusCoin(int amount);
  static int getKeys() { return instance.keys_; }
  static bool spendKey();
  static int getGemAmount();
  static void equipGem(int amount);
  static bool spendGem(int amount);

  // Hit points count half hearts.
  static int getHp() { return instance.hp_; }
  static int getMaxHp() { return instance.maxHp_; }
  static void updateCurrentHp(int hp);
  static void updateMaxHp();
  static void hpRecovery(int amount);
  static void hpDamaged(int amount);

  static int getAdditionalHp();
  static int getAdditionalAtk();
  static int getTreasureLv();
  static void IncreaseAdditionalHp(int amount);
  static void IncreaseAdditionalAtk();
  static void IncreaseTreasureLv();

  static int getInstantHp() { return instance.instantHP_; }
  static int getInstantAtk() { return instance.instantATK_; }
  static int getInstantAtkSpd() { return instance.instantATKSPD_; }
  static int getInstantMoveSpd() { return instance.instantMOVESPD_; }
  // The amount may be negative. A change that would pass the stat's cap, or leave none of it, is refused.
  static void IncreaseInstantHp(int amount);
  static void IncreaseInstantAtk(int amount);
  static void IncreaseInstantAtkSpd(int amount);
  static void IncreaseInstantMoveSpd(int amount);

  // Null before the first run.
  static const std::shared_ptr<Weapon>& getWeapon() { return instance.weapon_; }
  // The first is the one in use.
  static const std::deque<std::shared_ptr<SubWeapon>>& getSubWeapons() { return instance.subWeapons_; }
  // The angle is degrees clockwise from up.
  static void useSubWeapon(Vec2 position, float angle);

  // The tallies of the current region, for its result.
  static int getPlayerDamagedCount() { return instance.hitsTaken_; }
  static void increasePlayerDamagedCount() { ++instance.hitsTaken_; }
  static void clearPlayerDamagedCount() { instance.hitsTaken_ = 0; }
  static const std::vector<int>& getIndexesOfDeathEnemy() { return instance.killedMonsters_; }
  static void collectIdxOfDeathEnemy(int monsterIdx) { instance.killedMonsters_.push_back(monsterIdx); }
  static void clearIndexesOfDeathEnemy() { instance.killedMonsters_.clear(); }

 private:
  static void takeWeapon(const Item& item);
  static void takeSubWeapon(const Item& item);
  static void takeCurrency(const common::itemInfo& info);
  static void changeMoney(int amount);
  static void changeKeys(int amount);
  static void dropFirstSubWeapon();

  static Inventory instance;

  std::shared_ptr<Weapon> weapon_;
  std::deque<std::shared_ptr<SubWeapon>> subWeapons_;
  int money_ = 0;
  int keys_ = 0;
  int maxHp_ = 0;
  int hp_ = 0;
  int instantHP_ = 0;
  int instantATK_ = 0;
  int instantATKSPD_ = 0;
  int instantMOVESPD_ = 0;
  int hitsTaken_ = 0;
  std::vector<int> killedMonsters_;
};

}  // namespace zald
