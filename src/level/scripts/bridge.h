#pragma once

#include "level/scripts/script.h"

namespace AI::ZoneAI {

// Once Vesk is over the bridge, he turns round and cuts it, so that nobody can follow him.
class Level001_10_09 : public RoomScriptEngine {
 public:
  using RoomScriptEngine::RoomScriptEngine;
  static FSM::EnginePtr create(Node* zone);
};

}  // namespace AI::ZoneAI
