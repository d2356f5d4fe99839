#pragma once

#include "scenes/menu_scene.h"

// The way to the two settings screens, which are small regions. At the first start it leads on to the
// slots, otherwise back to the title.
class settingScene : public MenuScene {
 public:
  static settingScene* create(bool forIntro) { return makeNode<settingScene>(forIntro); }

  explicit settingScene(bool forIntro);

  void onEnter() override;

 private:
  void onTouchBegan_forSelectController();
  void onTouchBegan_forAdjustArrowPosition();
  void onTouchBegan_forMoveNextScene();

  bool forIntro;
};
