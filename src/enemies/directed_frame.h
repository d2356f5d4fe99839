#pragma once

#include "enemies/monster_states.h"

namespace AI {

// Waits for a target, and goes for it before it looks at its orders: an order to walk that comes in the
// same tick as a target is dropped.
class IdleState : public MonsterPackage {
 public:
  void update(float dt) override;

 protected:
  // The target outlasts a visit, so one who has seen the hero goes for him again on his return.
  virtual bool hasTarget() const { return isTargetInScene(); }
};

// The top of the kinds that scripts direct: TARGET_FOUND sets the target at any time, and one that names
// nobody stands them down.
class DirectedPhase : public MonsterPackage {
 public:
  void onEvent(const FSM::Event& event) override;
};

// Builds the frame of the kinds that scripts direct under `top`. `idle` and `battle` leave for each other.
// FOLLOW_GUIDE interrupts either with a walk.
void addDirectedFrame(FSM::Package& root, DirectedPhase* top, FSM::State* idle, FSM::State* battle);

inline FSM::Package* looping(ani::eIdx animation) { return new CommonPackage::Animation(animation, true); }

}  // namespace AI
