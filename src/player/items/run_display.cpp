/*
 * Passes changed inventory values on to the hero and the HUD. For attack and the two speeds the
 * hero recalculates first, because the HUD is shown his result; without a hero nothing is sent.
 */
#include "player/items/run_display.h"

#include "player/hero/player_node.h"
#include "player/items/inventory.h"

namespace zald::RunDisplay {

void refreshMaxHp() { tellHud(&uiLayer::updateMaxHP, Inventory::getMaxHp()); }

void refreshAtk() {
  if (playerNode* hero = Play::getPC()) {
    hero->updateAtk();
    tellHud(&uiLayer::updateUI_atkStat, hero->getAtkStat(), Inventory::getInstantAtk());
  }
}

void refreshAtkSpd() {
  if (playerNode* hero = Play::getPC()) {
    hero->updateAtkSpd();
    tellHud(&uiLayer::updateUI_atkSpdStat, hero->getAtkSpdStat(), Inventory::getInstantAtkSpd());
  }
}

void refreshMoveSpd() {
  if (playerNode* hero = Play::getPC()) {
    hero->updateSpd();
    tellHud(&uiLayer::updateUI_moveSpdStat, hero->getMoveSpdStat(), Inventory::getInstantMoveSpd());
  }
}

void refreshWeapon() {
  // The weapon comes from the inventory, so the HUD is told even without a hero.
  if (playerNode* hero = Play::getPC()) hero->updateWeapon();
  tellHud(&uiLayer::pickupWeapon, Inventory::getWeapon());
}

}  // namespace zald::RunDisplay
