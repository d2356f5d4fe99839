#pragma once

#include "framework/actor.h"

namespace AI::CommonPackage {

// Walks the points of the guide chain whose number it is entered with, as FOLLOW_GUIDE carries it, and then
// takes its normal transition, if it has one. A chain that the room does not have is an empty walk. A point
// counts as reached once the owner has come as far as it was, wherever that is.
class GuideWalk : public FSM::PackageOf<zald::Actor> {
 public:
  // What a later order does with the points of the earlier ones: kept, the new chain is added after them
  // and the walk starts again from the first of them.
  enum class EarlierChains { kKept, kDropped };

  explicit GuideWalk(EarlierChains earlierChains);

  void onEnter() override;
  void update(float dt) override;

 private:
  class findState;
  class moveState;

  EarlierChains earlierChains_;
  std::vector<int> indexes_;
  size_t count_ = 0;
  Vec2 target_;
};

}  // namespace AI::CommonPackage
