#pragma once

#include "platform/input.h"
#include "platform/node.h"
#include "save/difficulty.h"

class Label;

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

  void onTouchBegan_forStartGame();
  void onTouchBegan_forClearSlot(const Touch& touch);
  void updateForClearSlot(float dt);
  void showCountdown(bool shown);

  int slotIndex_;
  StartHandler onStart_;
  ClearHandler onClear_;
  zald::Difficulty difficulty_ = zald::DIFFICULTY_EASY;
  bool locked_ = false;
  float clearHoldTime_ = 0;
  Label* difficultyLabel_ = nullptr;
  Label* progressLabel_ = nullptr;
  Label* countdownLabel_ = nullptr;
};

// Puts the number in place of the text's first "%d", and "%" in place of
// "%%". The text comes from a data file, so anything else in it stays as it is.
std::string insertNumber(std::string_view text, int number);

}  // namespace NS_PLAYDATASELECT_SCENE
