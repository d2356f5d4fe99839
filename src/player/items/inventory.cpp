/*
 * Keeps the state of the current run, such as health, money, keys, weapons and instant bonuses, in
 * one shared instance, and passes changes on to the HUD. Lasting bonuses and gems are held by
 * UserStats, and the effective values are sums of base, lasting and instant parts. Changing the
 * instant health bonus does not touch maxHp_: updateMaxHp has to follow, and it must come before
 * updateCurrentHp, which clamps to it. Loading a region's result fills the instance without
 * telling the HUD; ApplyUserStatsToUI does that.
 */
#include "player/items/inventory.h"

#include <algorithm>

#include "player/hero/player_node.h"
#include "player/items/run_display.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "save/region_clear_results.h"
#include "save/user_stats.h"
#include "tables/item_info.h"
#include "tables/region_info.h"
#include "tables/stat_info.h"

namespace zald {
namespace {

using common::ItemIdx::kStartingWeapon;
using RunDisplay::tellHud;

constexpr int kHpCap = 20;
constexpr int kStatCap = 10;

const common::veskStatInfo& base() { return common::veskStatInfo::ofHero(); }

int lastingHp() { return base().hpAmount + UserStats::get_AdditionalHP(); }

// A penalty always leaves at least 1 of the stat.
void changeBonus(int& bonus, int amount, int lastingStat) {
  const int changed = bonus + amount;
  // A penalty that is too large is refused whole, not trimmed. With a lasting 3 and no bonus, -2
  // is stored and leaves 1, while -3 changes nothing.
  if (changed >= 0 || -changed < lastingStat) bonus = changed;
}

void changeCappedBonus(int& bonus, int amount, int lastingStat) {
  // Here the total after the change is tested: at 9 a gain of 1 reaches the cap of 10, while a
  // gain of 2 is refused altogether.
  if (lastingStat + bonus + amount <= kStatCap) changeBonus(bonus, amount, lastingStat);
}

std::shared_ptr<Weapon> makeWeapon(int itemIdx, int reinforceLevel) {
  return Weapon::create(common::itemInfoTable::get(itemIdx), reinforceLevel);
}

}  // namespace

Inventory Inventory::instance;

void Inventory::load() {
  // Resets the whole run first, so nothing of an earlier one survives into the loaded state.
  instance = {};
  RegionClearResults::load();
}

void Inventory::save() { RegionClearResults::save(); }

void Inventory::clearAllSaveData() { RegionClearResults::clearAllSaveData(); }

void Inventory::update(float dt) {
  if (instance.weapon_) instance.weapon_->update(dt);
  // The sub-weapons are a queue, and time passes just for the one in front.
  if (!instance.subWeapons_.empty()) instance.subWeapons_.front()->update(dt);
}

// Leaves the instant bonus out, unlike updateMaxHp, and fills the current health up to the
// maximum.
void Inventory::initStat_Hp() { instance.maxHp_ = instance.hp_ = lastingHp(); }

void Inventory::clearWeapon() {
  // A starting weapon already in hand is kept as it is, along with its reinforcement; otherwise a
  // new one at level 0 takes its place.
  if (!instance.weapon_ || instance.weapon_->getItemInfo()->idx != kStartingWeapon) {
    instance.weapon_ = makeWeapon(kStartingWeapon, 0);
  }
  instance.subWeapons_.clear();
  instance.instantHP_ = instance.instantATK_ = 0;
}

void Inventory::SaveRegionClearData(int regionIdx) {
  RegionClearResult result{
      .remainHP = instance.hp_,
      .remainGOLD = instance.money_,
      .remainKEY = instance.keys_,
      .instantHP = instance.instantHP_,
      .instantATK = instance.instantATK_,
      .instantATKSPD = instance.instantATKSPD_,
      .instantMOVESPD = instance.instantMOVESPD_,
  };
  // With no weapon the result keeps its default weapon fields. Sub-weapons are not stored at all.
  if (instance.weapon_) {
    result.weaponID = instance.weapon_->getItemInfo()->idx;
    result.weaponREINFORCE = instance.weapon_->getStat().reinforceLevel;
  }
  RegionClearResults::add(regionIdx, result);
}

void Inventory::LoadRegionClearData(int regionIdx) {
  // Saving files a result under the region itself, while loading asks for the one that
  // getLastRegionIdx names for this region.
  const RegionClearResult& result = GetRegionClearData(common::RegionInfo::getLastRegionIdx(regionIdx));
  // Without a cleared result the run goes on with what it already holds.
  if (!result.isCleared()) return;

  instance.instantHP_ = result.instantHP;
  instance.instantATK_ = result.instantATK;
  instance.instantATKSPD_ = result.instantATKSPD;
  instance.instantMOVESPD_ = result.instantMOVESPD;
  // The bonuses have to be in place before the maximum, and the maximum before the current health.
  // With a lasting 6, a bonus of 2 and 8 remaining, the old maximum of 6 would cut the health to
  // 6.
  updateMaxHp();
  updateCurrentHp(result.remainHP);
  instance.money_ = result.remainGOLD;
  instance.keys_ = result.remainKEY;
  instance.weapon_ = makeWeapon(result.weaponID, result.weaponREINFORCE);
  // A save may name a weapon that the game no longer has.
  if (!instance.weapon_) instance.weapon_ = makeWeapon(kStartingWeapon, 0);
}

const RegionClearResult& Inventory::GetRegionClearData(int regionIdx) {
  return RegionClearResults::get(regionIdx);
}

void Inventory::ApplyUserStatsToUI() {
  RunDisplay::refreshMaxHp();
  RunDisplay::refreshAtk();
  RunDisplay::refreshAtkSpd();
  RunDisplay::refreshMoveSpd();
  tellHud(&uiLayer::updateHP, instance.hp_);
  tellHud(&uiLayer::pickupMoney, instance.money_);
  tellHud(&uiLayer::pickupKey, instance.keys_);
  tellHud(&uiLayer::pickupWeapon, instance.weapon_);
  // The weapon is also handed to the hero's node, if there is one in play.
  if (playerNode* hero = Play::getPC()) hero->updateWeapon();
}

// The sum is stored while the argument is worked out, so the HUD receives the new total and not
// the difference.
void Inventory::changeMoney(int amount) { tellHud(&uiLayer::pickupMoney, instance.money_ += amount); }

void Inventory::changeKeys(int amount) { tellHud(&uiLayer::pickupKey, instance.keys_ += amount); }

bool Inventory::spendMoney(int amount) {
  // A price equal to the money held is accepted and leaves 0; a refusal changes nothing, so
  // callers must check the result.
  if (instance.money_ < amount) return false;
  changeMoney(-amount);
  return true;
}

void Inventory::equipBonusCoin(int amount) {
  if (amount > 0) changeMoney(amount);
}

bool Inventory::spendKey() {
  if (instance.keys_ <= 0) return false;
  changeKeys(-1);
  return true;
}

int Inventory::getGemAmount() { return UserStats::get_GEM_Amount(); }

void Inventory::equipGem(int amount) { UserStats::increase_GEM(amount); }

bool Inventory::spendGem(int amount) {
  // UserStats decides whether there are enough gems, and the HUD is told after a successful
  // payment.
  if (!UserStats::spend_GEM(amount)) return false;
  tellHud(&uiLayer::pickupGem, getGemAmount());
  return true;
}

// Zero is applied last, so the health cannot become negative.
void Inventory::updateCurrentHp(int hp) { instance.hp_ = std::max(0, std::min(hp, instance.maxHp_)); }

void Inventory::updateMaxHp() { instance.maxHp_ = lastingHp() + instance.instantHP_; }

void Inventory::hpRecovery(int amount) {
  updateCurrentHp(instance.hp_ + amount);
  tellHud(&uiLayer::updateHP, instance.hp_);
}

void Inventory::hpDamaged(int amount) {
  // Damage is a negative recovery and so shares its clamp and HUD update: 7 damage at 5 health
  // gives -2, which is stored as 0.
  hpRecovery(-amount);
  increasePlayerDamagedCount();
}

int Inventory::getAdditionalHp() { return UserStats::get_AdditionalHP() + instance.instantHP_; }
int Inventory::getAdditionalAtk() { return UserStats::get_AdditionalATK() + instance.instantATK_; }
int Inventory::getTreasureLv() { return UserStats::get_TreasureLV(); }
void Inventory::IncreaseAdditionalHp(int amount) { UserStats::increase_AdditionalHP(amount); }
void Inventory::IncreaseAdditionalAtk() { UserStats::increase_AdditionalATK(); }
void Inventory::IncreaseTreasureLv() { UserStats::increase_TreasureLV(); }

// This cap is tested before the change, so the last heart may go past it.
void Inventory::IncreaseInstantHp(int amount) {
  // A total of exactly 20 still passes, so a gain of 2 can bring it to 22.
  if (lastingHp() + instance.instantHP_ <= kHpCap) changeBonus(instance.instantHP_, amount, lastingHp());
}

void Inventory::IncreaseInstantAtk(int amount) {
  // Attack has a lasting bonus that counts towards the cap; the two speeds below start from the
  // base value alone.
  changeCappedBonus(instance.instantATK_, amount, base().atk + UserStats::get_AdditionalATK());
}

void Inventory::IncreaseInstantAtkSpd(int amount) {
  changeCappedBonus(instance.instantATKSPD_, amount, base().atkSpd);
}

void Inventory::IncreaseInstantMoveSpd(int amount) {
  changeCappedBonus(instance.instantMOVESPD_, amount, base().spd);
}

void Inventory::useSubWeapon(Vec2 position, float angle) {
  auto& subWeapons = instance.subWeapons_;
  if (subWeapons.empty()) return;

  subWeapons.front()->generateBullet(position, angle);
  // The quantity is read after the shot, so that the HUD shows what is left.
  if (const int left = subWeapons.front()->getQuantity(); left > 0) {
    tellHud(&uiLayer::updateFirstSubWeaponQuantity, left);
    return;
  }
  dropFirstSubWeapon();
  // subWeapons refers to the queue itself, so after the drop its front is the next sub-weapon,
  // which begins with a cooldown.
  if (!subWeapons.empty()) subWeapons.front()->beginCool();
}

void Inventory::dropFirstSubWeapon() {
  // The queue must not be empty here; useSubWeapon makes sure of that before it calls.
  instance.subWeapons_.pop_front();
  tellHud(&uiLayer::dropFirstSubWeapon);
}

}  // namespace zald
