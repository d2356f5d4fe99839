#pragma once

#include <array>

#include "platform/input.h"
#include "scenes/menu_scene.h"

// The title picture, and the ways from it to the slots, the settings and the staff roll.
class titleScene : public MenuScene {
 public:
  static titleScene* create() { return makeNode<titleScene>(); }

  titleScene();

  void onEnter() override;

 private:
  enum class ImagePhase { kFadeIn, kRest, kDim, kBrighten };

  void addPictures(Node* background);
  void addButtons(Node* background);
  void addClearSquare();

  void updateForTitleImage(float dt);
  void setImagePhase(ImagePhase phase);

  void onKeyPressed(KeyCode key);
  void onTouchEvent_ClearSaveData(const Touch& touch);

  // A missing picture is null.
  std::array<Node*, 3> stills_{};  // The two halves of the picture, and the logo.
  std::array<Node*, 3> glows_{};   // The lights that pulse over it.
  ImagePhase imagePhase_ = ImagePhase::kFadeIn;
  float imageTimer_ = 0;
  bool holdingClear_ = false;
};
