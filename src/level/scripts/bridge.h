#pragma once

#include "framework/fsm.h"

namespace AI::ZoneAI {

// Once Vesk is over the bridge, he turns round and cuts it, so that nobody can follow him.
struct Level001_10_09 {
  static FSM::EnginePtr create(Node* zone);
};

}  // namespace AI::ZoneAI
