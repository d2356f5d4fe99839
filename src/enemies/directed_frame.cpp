/*
 * Supplies the shared frame of the script-directed kinds: one root child holding idle, battle and
 * walk. The top phase records a target from an event before passing the event down, and idle finds
 * it when it next updates.
 */
#include "enemies/directed_frame.h"

#include "enemies/follow_chain_guide.h"

namespace AI {

void DirectedPhase::onEvent(const FSM::Event& event) {
  takeTarget(event);
  Package::onEvent(event);
}

void IdleState::update(float dt) {
  if (hasTarget()) return onTransition();
  Package::update(dt);
}

void addDirectedFrame(FSM::Package& root, DirectedPhase* top, FSM::State* idle, FSM::State* battle) {
  enum Child { kIdle, kBattle, kWalk };

  auto* main = root.addState(top, true);
  main->addState(idle, true);
  main->addState(battle);
  auto* walk = main->addState(new Actor::followChainGuide);

  idle->addNormalTransition(kBattle);
  idle->addEventTransition(kWalk, Message::FOLLOW_GUIDE);
  battle->addNormalTransition(kIdle);
  battle->addEventTransition(kWalk, Message::FOLLOW_GUIDE);
  // A finished walk ends in idle, which goes straight on to battle if hasTarget() holds.
  walk->addNormalTransition(kIdle);
}

}  // namespace AI
