/*
 * Runs a walk along a guide chain in two steps, a delay that ends in the order and the walk
 * itself.
 */
#include "enemies/scripted_walk.h"

#include "enemies/follow_chain_guide.h"

namespace AI::NPCAI {

void MoveReadyState::update(float dt) {
  State::update(dt);
  // State::update can already have moved the parent on to another child, and then the order must
  // not be given.
  if (parent()->currentChild() != this) return;
  clock_ += dt;
  if (clock_ > delay_) onEvent(FSM::Event::create(Message::FOLLOW_GUIDE, chain_));
}

ScriptedWalk::ScriptedWalk(MoveReadyState* ready, ani::eIdx loop) : loop_(loop) {
  enum Child { kReady, kWalk };
  addState(ready, true)->addEventTransition(kWalk, Message::FOLLOW_GUIDE);
  addState(new Actor::followChainGuide)->addNormalTransition(FSM::kLeave);
}

void ScriptedWalk::onEnter() {
  owner().runAniRepeat(loop_);
  setMirrored(&owner(), false);
  SequencePhase::onEnter();
}

}  // namespace AI::NPCAI
