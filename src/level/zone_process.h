#pragma once

#include "framework/fsm.h"

namespace AI::ZoneAI {

// The rhythm of every room: freeze it, shut the doors, start the zone script (whose task it is to unfreeze
// the room), count the enemies, open the doors, leave a reward. Its owner is the Zone.
class CommonProcess : public FSM::Engine {
 public:
  static FSM::EnginePtr create();
};

}  // namespace AI::ZoneAI
