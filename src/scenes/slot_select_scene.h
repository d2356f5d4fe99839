#pragma once

#include "save/difficulty.h"
#include "scenes/menu_scene.h"

// The three save slots. A new game begins in the laboratory, a saved one in the lobby.
class playDataSlotSelectScene : public MenuScene {
 public:
  static playDataSlotSelectScene* create() { return makeNode<playDataSlotSelectScene>(); }

  playDataSlotSelectScene();

  void onEnter() override;

 private:
  // A slot in use keeps its own difficulty.
  void onStartGame(int slot, zald::Difficulty difficulty);
  void onClearSlot(int slot);
  void onTouchBegan_forMoveTitleScene();
};
