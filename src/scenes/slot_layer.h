#pragma once

#include "platform/input.h"
#include "platform/node.h"
#include "save/difficulty.h"

class Label;
class Widget;

namespace NS_PLAYDATASELECT_SCENE {

// One row of the slot selection. A slot in use shows its progress and can be erased by a long hold;
// an empty one offers the two difficulties.
class PlayDataSlotLayer : public Node {
 public:
  using StartHandler = std::function<void(int slot, zald::Difficulty)>;
  using ClearHandler = std::function<void(int slot)>;

  // Makes the slot the current one, to read it.
  static PlayDataSlotLayer* create(int slot, StartHandler onStart, ClearHandler onClear);

  PlayDataSlotLayer(int slot, StartHandler onStart, ClearHandler onClear);

 private:
  void setupUsedSlot();
  void setupEmptySlot();
  Label* addLabel(std::string text, Vec2 position, float anchorX = 0.5f);

  void onTouchBegan_forDifficultySelect_Easy();
  void onTouchBegan_forDifficultySelect_Normal();
  void selectDifficulty(zald::Difficulty chosen);
  void onTouchBegan_forStartGame();
  void onTouchBegan_forClearSlot(const Touch& touch);
  void updateForClearSlot(float dt);
  void showCountdown(bool shown);

  int slotIndex;
  StartHandler onStart;
  ClearHandler onClear;
  zald::Difficulty difficulty = zald::DIFFICULTY_EASY;
  // Once started, the layer ignores its buttons.
  bool locked = false;
  float clearHoldTime = 0;
  Node* cursor_ = nullptr;
  Widget* easyButton_ = nullptr;
  Widget* normalButton_ = nullptr;
  Label* difficultyLabel_ = nullptr;
  Label* progressLabel_ = nullptr;
  Label* countdownLabel_ = nullptr;
};

// Puts the number in place of the text's first "%d", and "%" in place of
// "%%". The text comes from a data file, so anything else in it stays as it is.
std::string insertNumber(std::string_view text, int number);

}  // namespace NS_PLAYDATASELECT_SCENE
