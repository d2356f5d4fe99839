#pragma once

#include "level/scripts/script.h"

// The scripts of the ending regions. Each opens from black, and leaves the region when it is over.
namespace AI::ZoneAI {

// Caught by the soldiers: an assistant, "labchiefA", looks at Vesk in his capsule and leaves past point 10.
struct Ending01 : FSM::Engine {
  using Engine::Engine;
  static FSM::EnginePtr create(Node* zone);
};

// Killed by slimes. One of them acts out the scene, and sends DIE when it has done.
struct Ending02 : FSM::Engine {
  using Engine::Engine;
  static FSM::EnginePtr create(Node* zone);
};

// Swallowed by the black slime king.
struct Ending03 : FSM::Engine {
  using Engine::Engine;
  static FSM::EnginePtr create(Node* zone);
};

// Made a slime by the bat slime king.
struct Ending04 : FSM::Engine {
  using Engine::Engine;
  static FSM::EnginePtr create(Node* zone);
};

// Killed by the hannibal king, "han", who has the same welcome for the ships that come after Vesk.
struct Ending05 : FSM::Engine {
  using Engine::Engine;
  static FSM::EnginePtr create(Node* zone);
};

// Killed by the meditator, who sends his soul to a grave far above.
struct Ending10 : FSM::Engine {
  using Engine::Engine;
  static FSM::EnginePtr create(Node* zone);
};

// The gem spends its light on waking him.
struct Ending11 : FSM::Engine {
  using Engine::Engine;
  static FSM::EnginePtr create(Node* zone);
};

// Back in daylight, where the soldiers wait beyond point 1. This one is played.
struct Ending12 : RoomScriptEngine {
  using RoomScriptEngine::RoomScriptEngine;
  static FSM::EnginePtr create(Node* zone);
};

}  // namespace AI::ZoneAI
