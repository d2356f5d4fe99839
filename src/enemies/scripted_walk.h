#pragma once

#include "enemies/monster_states.h"

namespace AI::NPCAI {

// Once `delay` seconds have passed, gives itself the order to walk a guide chain.
class MoveReadyState : public FSM::State {
 public:
  MoveReadyState(int chain, float delay) : chain_(chain), delay_(delay) {}

 private:
  void onEnter() override { clock_ = 0; }
  void update(float dt) override;

  int chain_;
  float delay_;
  float clock_ = 0;
};

// Turns an NPC, whose art faces right, to the right. To `loop` it walks the chain that `ready` orders, and
// at its end the package leaves.
class ScriptedWalk : public SequencePhase {
 public:
  ScriptedWalk(MoveReadyState* ready, ani::eIdx loop);

  void onEnter() override;

 private:
  ani::eIdx loop_;
};

}  // namespace AI::NPCAI
