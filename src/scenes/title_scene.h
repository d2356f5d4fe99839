#pragma once

#include "platform/input.h"
#include "scenes/menu_scene.h"

class Sprite;

// The title picture, and the ways from it to the slots, the settings and the staff roll.
class titleScene : public MenuScene {
 public:
  static titleScene* create() { return makeNode<titleScene>(); }

  titleScene();

  void onEnter() override;
  void onExit() override;

 private:
  enum ImagePhase { kFadeIn, kRest, kDim, kBrighten };

  void addPictures(Node* background);
  void addButtons(Node* background);
  void addClearSquare();

  void updateForTitleImage(float dt);
  void setImagePhase(int phase);

  void onTouchBegan_forStartButton();
  void onTouchBegan_forSettingButton();
  void onTouchBegan_forStaffrollButton();
  void onTouchBegan_forAchievementButton();
  void onTouchEvent_ClearSaveData(const Touch& touch);
  void onKeyPressed(KeyCode key);

  ListenerHandle keyboardListener;
  bool holdingClear = false;
  // The two halves of the picture, the lights that pulse over them, and a sparkle. A missing picture is
  // null, and the animation passes it by.
  Sprite* titleImage01 = nullptr;
  Sprite* titleImage02 = nullptr;
  Sprite* titleImage03 = nullptr;
  Sprite* titleImage04 = nullptr;
  Sprite* titleImage05 = nullptr;
  Node* titleObject = nullptr;
  float imageFade = 0;
  int imagePhase = kFadeIn;
  float imageTimer = 0;
};
