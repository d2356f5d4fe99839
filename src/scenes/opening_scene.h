#pragma once

#include "scenes/driven_scene.h"

// The story, told on fourteen cards. It can be skipped once it has been seen to its end.
class openingScene : public DrivenScene {
 public:
  static openingScene* create() { return makeNode<openingScene>(); }

  openingScene();

  void onEnter() override;
  // The story has come to its end.
  void onNextWithFSM() { goNext(); }

 private:
  void updateForNext() override;
};
