#pragma once

#include "behaviour/guide_walk.h"

namespace AI::Actor {

// A monster's walk along a guide chain. Every order adds its chain to the walk, which starts again from the
// first point that it was ever given.
class followChainGuide : public CommonPackage::GuideWalk {
 public:
  followChainGuide() : GuideWalk(EarlierChains::kKept) {}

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
