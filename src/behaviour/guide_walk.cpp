/*
 * Leads an actor along guide points with two child states that take turns. findState looks up the
 * point at count_, and moveState steers to it in a fixed direction and then raises count_. List,
 * count and target are shared through the parent, which leaves once the count reaches the list's
 * size.
 */
#include "behaviour/guide_walk.h"

#include "framework/game_object_manager.h"
#include "level/zone.h"

namespace AI::CommonPackage {

class GuideWalk::findState : public FSM::State {
  void update(float) override {
    auto& walk = static_cast<GuideWalk&>(*parent());
    // Past the last point count_ equals the list's size, so this keeps the lookup in range until
    // the parent leaves.
    if (walk.count_ >= walk.indexes_.size()) return;
    walk.target_ = Play::getGuideInfo(walk.indexes_[walk.count_]);
    onTransition();
  }
};

class GuideWalk::moveState : public FSM::StateOf<zald::Actor> {
  GuideWalk& walk() const { return static_cast<GuideWalk&>(*parent()); }

  void onEnter() override {
    start_ = owner().getPosition();
    velocity_ = (walk().target_ - start_).normalized() * owner().moveSpeed;
  }

  void update(float dt) override {
    // With a point 100 away, steering goes on until the owner is 100 from its start; a point at
    // the start itself gives 0 < 0 and counts at once.
    if (start_.distance(owner().getPosition()) < start_.distance(walk().target_)) {
      return owner().steer(velocity_, owner().acceleration, dt);
    }
    ++walk().count_;
    onTransition();
  }

  void onExit() override {
    State::onExit();
    owner().clearLinearVelocity();
  }

  Vec2 start_;
  Vec2 velocity_;
};

GuideWalk::GuideWalk(EarlierChains earlierChains) : earlierChains_(earlierChains) {
  enum Child { kFind, kMove };
  addState(new findState, true)->addNormalTransition(kMove);
  addState(new moveState)->addNormalTransition(kFind);
}

void GuideWalk::onEnter() {
  count_ = 0;
  if (earlierChains_ == EarlierChains::kDropped) indexes_.clear();
  if (const Zone* zone = Play::getPlayZone(); zone && value1()) {
    const std::vector<int> chain = zone->getGuideChain(value1()->getIntValue());
    indexes_.insert(indexes_.end(), chain.begin(), chain.end());
  }
  Package::onEnter();
}

void GuideWalk::update(float dt) {
  Package::update(dt);
  if (currentChild() && count_ >= indexes_.size()) onTransition();
}

}  // namespace AI::CommonPackage
