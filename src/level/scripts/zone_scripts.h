#pragma once

#include "framework/fsm.h"

// A zone's "ai" in the region file.
enum class ZoneScript {
  kDefault = 0,
  kAmbush = 1,
  kSweeping = 2,
  kCannonFire = 3,
  kAmbushForEasy = 11,
  kBridge = 21,
  kEnding01 = 10001,
  kEnding02 = 10002,
  kEnding03 = 10003,
  kEnding04 = 10004,
  kEnding05 = 10005,
  kEnding10 = 10010,
  kEnding11 = 10011,
  kEnding12 = 10012,
};

namespace AI {

class GeneratorOfZoneAI {
 public:
  // An unknown number gives the default script, since a room without a script would stay frozen.
  static FSM::EnginePtr create(Node* zone, int ai);
};

}  // namespace AI
