/*
 * Walks the owner through the points of a guide chain by switching between two children, one that
 * looks up the next point and one that goes there. They share the list, the index and the target,
 * which the parent holds.
 */
#include "enemies/follow_chain_guide.h"

#include "framework/game_object_manager.h"
#include "level/zone.h"

namespace AI::Actor {

class followChainGuide::findState : public FSM::State {
  void update(float) override {
    auto& walk = static_cast<followChainGuide&>(*parent());
    if (walk.count_ >= walk.indexes_.size()) return;
    walk.target_ = Play::getGuideInfo(walk.indexes_[walk.count_]);
    onTransition();
  }
};

class followChainGuide::moveState : public FSM::StateOf<zald::Actor> {
  followChainGuide& walk() const { return static_cast<followChainGuide&>(*parent()); }

  void onEnter() override {
    start_ = owner().getPosition();
    velocity_ = (walk().target_ - start_).normalized() * owner().moveSpeed;
  }

  void update(float dt) override {
    // Arrival means being as far from the start as the point is, so overshooting it still counts.
    // A point right at the start is reached at once.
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

void followChainGuide::buildChild() {
  enum Child { kFind, kMove };
  addState(new findState, true)->addNormalTransition(kMove);
  addState(new moveState)->addNormalTransition(kFind);
}

void followChainGuide::onEnter() {
  owner().runAniRepeat(zald::ani::kMove);
  count_ = 0;
  const Zone* zone = Play::getPlayZone();
  // Without a zone or a value the list is empty, and the first update ends the walk.
  indexes_ = zone && value1() ? zone->getGuideChain(value1()->getIntValue()) : std::vector<int>();
  Package::onEnter();
}

void followChainGuide::update(float dt) {
  Package::update(dt);
  // Checked after the children, so the walk ends in the same update that reaches the last point.
  if (currentChild() && count_ >= indexes_.size()) onTransition();
}

void followChainGuide::onExit() {
  Package::onExit();
  owner().runAniRepeat(zald::ani::kIdle);
}

}  // namespace AI::Actor
