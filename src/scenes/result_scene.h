#pragma once

#include "scenes/driven_scene.h"

// The tally between two regions. A first key or touch completes it; the next saves the run and takes the
// stairs down.
class resultScene : public DrivenScene {
 public:
  static resultScene* create(int clearedRegion, int nextRegion) {
    return makeNode<resultScene>(clearedRegion, nextRegion);
  }

  resultScene(int clearedRegion, int nextRegion);

  void onEnter() override;
  void update(float dt) override;

 private:
  void updateForNext() override;

  int clearedRegion;
  int nextRegion;
};
