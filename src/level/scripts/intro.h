#pragma once

#include "level/scripts/script.h"

// The scenes of the intro, each named after the coordinates of its room.
namespace AI::ZoneAI {

// Vesk sweeps the laboratory until the first cannon shot; from then on the room shakes every few seconds.
class Intro_07_10 : public RoomScriptEngine {
 public:
  using RoomScriptEngine::RoomScriptEngine;
  static FSM::EnginePtr create(Node* zone);
};

// Cannonballs rain on the terrace. Chains 0 to 2 each give the first and last of a run of guide points to aim
// at; chain 3 lists the points from which the shots are seen to go up.
class Intro_08_10 : public RoomScriptEngine {
 public:
  using RoomScriptEngine::RoomScriptEngine;
  static FSM::EnginePtr create(Node* zone);
};

// The king's troops march in by guide points 1 and 2, their captain by point 3 and chain 12, and attack.
class Intro_10_10 : public RoomScriptEngine {
 public:
  using RoomScriptEngine::RoomScriptEngine;
  static FSM::EnginePtr create(Node* zone);
  // Vesk runs by himself, along chain 13 to point 102, where the room must have a way out.
  static FSM::EnginePtr create_forEasy(Node* zone);
};

}  // namespace AI::ZoneAI
