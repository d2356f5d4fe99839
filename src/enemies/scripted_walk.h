#pragma once

#include "enemies/monster_states.h"

namespace AI::NPCAI {

// Turns an NPC, whose art faces right, to the right. After `delay` seconds of `loop` it walks a guide chain,
// and at its end the package leaves.
class ScriptedWalk : public SequencePhase {
 public:
  ScriptedWalk(int chain, ani::eIdx loop, float delay);

  void onEnter() override;

 private:
  ani::eIdx loop_;
};

}  // namespace AI::NPCAI
