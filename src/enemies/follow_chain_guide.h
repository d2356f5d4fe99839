#pragma once

#include "behaviour/guide_walk.h"

namespace AI::Actor {

// A monster's walk along a guide chain.
class followChainGuide : public CommonPackage::GuideWalk {
 public:
  void onEnter() override {
    owner().runAniRepeat(zald::ani::kMove);
    GuideWalk::onEnter();
  }

  void onExit() override {
    GuideWalk::onExit();
    owner().runAniRepeat(zald::ani::kIdle);
  }
};

}  // namespace AI::Actor
