#include "enemies/scripted_walk.h"

#include "enemies/follow_chain_guide.h"

namespace AI::NPCAI {
namespace {

// Gives itself the order to walk.
class MoveReadyState : public FSM::State {
 public:
  MoveReadyState(int chain, float delay) : chain_(chain), delay_(delay) {}

 private:
  void onEnter() override { clock_ = 0; }

  void update(float dt) override {
    State::update(dt);
    if (parent()->currentChild() != this) return;
    clock_ += dt;
    if (clock_ > delay_) onEvent(FSM::Event::create(Message::FOLLOW_GUIDE, chain_));
  }

  int chain_;
  float delay_;
  float clock_ = 0;
};

}  // namespace

ScriptedWalk::ScriptedWalk(int chain, ani::eIdx loop, float delay) : loop_(loop) {
  enum Child { kReady, kWalk };
  addState(new MoveReadyState(chain, delay), true)->addEventTransition(kWalk, Message::FOLLOW_GUIDE);
  addState(new Actor::followChainGuide)->addNormalTransition(FSM::kLeave);
}

void ScriptedWalk::onEnter() {
  owner().runAniRepeat(loop_);
  setMirrored(&owner(), false);
  SequencePhase::onEnter();
}

}  // namespace AI::NPCAI
