// What each type of item does when the hero takes it.

#include <algorithm>

#include "framework/random.h"
#include "framework/sound.h"
#include "level/region.h"
#include "player/hero/player_node.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/run_display.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "tables/item_info.h"
#include "tables/stat_info.h"

namespace zald {
namespace {

using common::itemInfo;
using RunDisplay::tellHud;
namespace ItemIdx = common::ItemIdx;

constexpr float kGambleWinsPercent = 60;

// One of the three stats that the HUD lists.
struct RunStat {
  // Adds to the run's bonus; a lost gamble passes a negative amount.
  void (*increase)(int amount);
  // Makes the hero work the stat out again. Until this has run, aboveBase still gives the old
  // figure.
  void (*refresh)();
  int (*aboveBase)();
  int bonusItem;  // Whose picture flies to the HUD when a gamble pays off.
};
// How far the hero's stat now stands above his base one.
template <int (playerNode::*stat)() const, int common::veskStatInfo::*base>
int heroAboveBase() {
  // Without a hero the answer is 0, which winsGamble() treats as a sure win.
  const playerNode* hero = Play::getPC();
  return hero ? (hero->*stat)() - common::veskStatInfo::ofHero().*base : 0;
}

constexpr RunStat kAttack{Inventory::IncreaseInstantAtk, RunDisplay::refreshAtk,
                          heroAboveBase<&playerNode::getAtkStat, &common::veskStatInfo::atk>,
                          ItemIdx::kAttackBonus};
constexpr RunStat kAttackSpeed{Inventory::IncreaseInstantAtkSpd, RunDisplay::refreshAtkSpd,
                               heroAboveBase<&playerNode::getAtkSpdStat, &common::veskStatInfo::atkSpd>,
                               ItemIdx::kAttackSpeedBonus};
constexpr RunStat kMoveSpeed{Inventory::IncreaseInstantMoveSpd, RunDisplay::refreshMoveSpd,
                             heroAboveBase<&playerNode::getMoveSpdStat, &common::veskStatInfo::spd>,
                             ItemIdx::kMoveSpeedBonus};

int amountOf(const itemInfo& info) { return info.data["amount"].asInt(); }
// The hit points that a heart container adds to the maximum; its amount is what it heals.
int maxHpOf(const itemInfo& info) { return info.data["stat"].asInt(); }

void flyToHud(int itemIdx) {
  tellHud(&uiLayer::addPickupItemEffect, itemIdx, Play::getPlayerWorldPosition());
}

Vec2 justBeforeHero() { return Play::getPlayerPosition() - Vec2{0, 1}; }

void react(Sound sound, FSM::MessageIndex gesture) {
  playFX(sound);
  if (playerNode* hero = Play::getPC()) hero->send(gesture);
}

void cheer() { react(Sound::fx_PowerUp_03, FSM::MessageIndex::BUFF_GESTURE); }
void groan() { react(Sound::fx_PowerDown_01, FSM::MessageIndex::DEBUFF_GESTURE); }

// A hero who is no better than he began cannot lose.
bool winsGamble(int aboveBase) {
  // A roll under 60 wins. With a base of 5, a hero at 5 has 0 above it and wins on any roll, while
  // one at 7 has 2 above it and loses on a roll of 60 or more.
  return common::ZaldMath::getRandom_Float(0, 100) < kGambleWinsPercent || aboveBase <= 0;
}

void fillNewHearts(const itemInfo& info) {
  // The maximum is raised before the healing, so that the new hearts are already there to be
  // filled. The HUD hears of the new maximum last.
  Inventory::updateMaxHp();
  Inventory::hpRecovery(amountOf(info));
  RunDisplay::refreshMaxHp();
}

void takeUpgrade(const itemInfo& info) {
  switch (info.idx) {
    case ItemIdx::kHpUpgrade:
      // The record holds two figures: "stat" raises the maximum here, and "amount" is healed in
      // fillNewHearts().
      Inventory::IncreaseAdditionalHp(maxHpOf(info));
      fillNewHearts(info);
      break;
    case ItemIdx::kTreasureUpgrade: Inventory::IncreaseTreasureLv(); break;
    case ItemIdx::kAttackUpgrade:
      Inventory::IncreaseAdditionalAtk();
      RunDisplay::refreshAtk();
      flyToHud(info.idx);
      break;
    default: break;
  }
  cheer();
}

void takeHpBonus(const itemInfo& info) {
  Inventory::IncreaseInstantHp(maxHpOf(info));
  fillNewHearts(info);
  cheer();
}

void takeHpGamble(const itemInfo& info) {
  // Measured by the maximum and not by the hit points left, so a wounded hero with extra hearts
  // can still lose.
  if (winsGamble(Inventory::getMaxHp() - common::veskStatInfo::ofHero().hpAmount)) return takeHpBonus(info);

  Inventory::IncreaseInstantHp(-maxHpOf(info));
  Inventory::updateMaxHp();
  // A lost gamble never takes the last hit point. With 3 left and an amount of 4, survivable is 2
  // and the hero keeps 1; with 0 left, no damage is dealt. The hit points are read after
  // updateMaxHp(), so the figure reflects whatever that call did to them.
  const int survivable = std::max(Inventory::getHp() - 1, 0);
  Inventory::hpDamaged(std::min(amountOf(info), survivable));
  RunDisplay::refreshMaxHp();
  groan();
}

void changeStat(const RunStat& stat, int amount, int shownItem) {
  // The bonus must change before the refresh, because the hero and the HUD read it from the
  // inventory.
  stat.increase(amount);
  stat.refresh();
  flyToHud(shownItem);
}

void takeBonus(const RunStat& stat, const itemInfo& info) {
  changeStat(stat, amountOf(info), info.idx);
  cheer();
}

void takeGamble(const RunStat& stat, const itemInfo& info) {
  if (winsGamble(stat.aboveBase())) {
    // A win shows the picture of the plain bonus, while a loss below shows the gamble itself.
    changeStat(stat, amountOf(info), stat.bonusItem);
    cheer();
  } else {
    changeStat(stat, -amountOf(info), info.idx);
    groan();
  }
}

void takeReinforcement(const itemInfo& info) {
  if (const auto& weapon = Inventory::getWeapon()) {
    weapon->atkReinforce();
    cheer();
  } else {
    // With no weapon to improve, a new copy is put down, because pickUp() removes the one that was
    // taken.
    Play::addChildToPlayZone(Item::create(info.idx, justBeforeHero(), true));
  }
}

void endTheRun() {
  if (Region* region = Region::running()) {
    region->send(FSM::MessageIndex::GAME_OVER);
  }
}

}  // namespace

// Each handler finishes with the item before pickedUp() retires it, so the handlers may use
// references to its record, weapon or stack. A new item type needs a case here, or the item stays
// on the floor.
void Inventory::pickUp(Item* item) {
  // pickedUp() marks the item dead, so a second call for the same item does not apply it twice.
  if (!item || item->isDead()) return;

  const itemInfo& info = *item->getItemInfo();
  switch (info.type) {
    using enum itemInfo::TYPE;
    case WEAPON: takeWeapon(*item); break;
    case SUB_WEAPON: takeSubWeapon(*item); break;
    case CURRENCY: takeCurrency(info); break;
    case KEY:
      changeKeys(1);
      playFX(Sound::fx_Pickup_01);
      flyToHud(info.idx);
      break;
    case HP_RECOVERY:
      hpRecovery(amountOf(info));
      playFX(Sound::fx_PcHeal_01);
      break;
    case PERMANENT_STAT: takeUpgrade(info); break;
    case INSTANT_HP: takeHpBonus(info); break;
    case INSTANT_ATK: takeBonus(kAttack, info); break;
    case INSTANT_ATK_SPD: takeBonus(kAttackSpeed, info); break;
    case INSTANT_MOVE_SPD: takeBonus(kMoveSpeed, info); break;
    case INSTANT_HP_GAMBLE: takeHpGamble(info); break;
    case INSTANT_ATK_GAMBLE: takeGamble(kAttack, info); break;
    case INSTANT_ATK_SPD_GAMBLE: takeGamble(kAttackSpeed, info); break;
    case INSTANT_MOVE_SPD_GAMBLE: takeGamble(kMoveSpeed, info); break;
    case WEAPON_REINFORCE: takeReinforcement(info); break;
    // Returns instead of breaking, which skips pickedUp() and leaves the item in place.
    default: return;
  }
  item->pickedUp();
}

void Inventory::takeCurrency(const itemInfo& info) {
  if (info.idx == ItemIdx::kGem) {
    equipGem(amountOf(info));
    // The total is read after equipGem(), so the HUD shows the new sum and not the amount found.
    tellHud(&uiLayer::pickupGem, getGemAmount());
    playFX(Sound::fx_Pickup_02);
  } else if (info.idx == ItemIdx::kFinalGem) {
    equipGem(amountOf(info));
    // Taking this gem also sends GAME_OVER to the running region; if no region is running, only
    // the gem is added.
    endTheRun();
    playFX(Sound::fx_Pickup_02);
  } else {
    // Any other currency counts as money, and each treasure level adds one: an amount of 5 at
    // level 2 gives 7.
    changeMoney(amountOf(info) + getTreasureLv());
    playFX(Sound::fx_Pickup_01);
  }
  flyToHud(info.idx);
}

void Inventory::takeWeapon(const Item& item) {
  // The exchange has to come before refreshWeapon(), which reads the weapon back from the
  // inventory. It also keeps the old weapon alive until it can be put down with its reinforce
  // level.
  const auto old = std::exchange(instance.weapon_, item.getWeapon());
  playFX(Sound::fx_Pickup_03);
  RunDisplay::refreshWeapon();
  // The first weapon of a run replaces nothing, so nothing is dropped and the swap effect is not
  // shown.
  if (old) {
    Play::addChildToPlayZone(Item::createWithWeaponData(old, Play::getPlayerBodyAreaCenter()));
    tellHud(&uiLayer::addPickupWeaponEffect, Play::getPlayerWorldPosition());
  }
}

void Inventory::takeSubWeapon(const Item& item) {
  playFX(Sound::fx_Pickup_04);
  const auto& found = item.getSubWeapon();
  auto& held = instance.subWeapons_;

  // Only the newest stack can grow. With knives and then bombs held, more knives open a third slot
  // instead of joining the first. A stack of 4 that takes in 3 becomes 7 and uses no new slot. A
  // stack that has run out is not refilled; the find goes in as a stack of its own.
  if (!held.empty() && held.back()->getItemInfo()->idx == found->getItemInfo()->idx &&
      held.back()->getQuantity() > 0) {
    held.back()->addQuantity(found->getQuantity());
    tellHud(&uiLayer::updateLastSubWeaponQuantity, held.back()->getQuantity());
    return;
  }
  // With all slots taken, the stack in use makes room. It must be handed to the new floor item
  // before dropFirstSubWeapon() takes it out of the queue.
  if (held.size() >= kSubWeaponSlots) {
    Play::addChildToPlayZone(Item::createWithSubweaponData(held.front(), justBeforeHero()));
    dropFirstSubWeapon();
  }
  // The new stack joins at the back, so it comes into use only after those ahead of it are gone.
  held.push_back(found);
  tellHud(&uiLayer::pickupSubWeapon, found, true);
}

}  // namespace zald
