#pragma once

#include "framework/actor.h"

namespace AI::Actor {

// Walks the points of the guide chain whose number it is entered with, as FOLLOW_GUIDE carries it, and then
// leaves. A point counts as reached once the owner has come as far as it was, wherever that is.
class followChainGuide : public FSM::PackageOf<zald::Actor> {
 public:
  followChainGuide() { buildChild(); }

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 private:
  class findState;
  class moveState;

  void buildChild();

  std::vector<int> indexes_;
  size_t count_ = 0;
  Vec2 target_;
};

}  // namespace AI::Actor
