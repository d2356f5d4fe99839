#pragma once

#include "framework/game_object_manager.h"
#include "player/hud/ui_layer.h"

// How a change to the inventory reaches the hero and the HUD. Between regions there is neither.
namespace zald::RunDisplay {

template <class... Params, class... Args>
void tellHud(void (uiLayer::*show)(Params...), const Args&... args) {
  if (uiLayer* hud = Play::getUILayer()) (hud->*show)(args...);
}

void refreshMaxHp();
// The hero works the stat out again, and the HUD shows it.
void refreshAtk();
void refreshAtkSpd();
void refreshMoveSpd();
void refreshWeapon();

}  // namespace zald::RunDisplay
