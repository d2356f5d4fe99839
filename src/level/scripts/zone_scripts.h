#pragma once

#include "framework/fsm.h"

// A zone's "ai" in the region file.
enum class ZoneScript { kDefault = 0 };

namespace AI {

class GeneratorOfZoneAI {
 public:
  // An unknown number gives the default script, since a room without a script would stay frozen.
  static FSM::EnginePtr create(Node* zone, int ai);
};

}  // namespace AI
