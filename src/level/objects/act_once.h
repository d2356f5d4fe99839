#pragma once

#include "framework/fsm.h"

// The normal transitions of the state that waits.
namespace WaitExit {
enum : unsigned { kAct, kActedBefore };
}

// The behaviour of a switch or a door that waits for its cue and then acts, unless it did so on an earlier
// visit. Takes ownership of the states.
inline FSM::EnginePtr actOnce(Node& owner, FSM::State* wait, FSM::State* act) {
  enum Child { kWait, kAct };

  auto engine = std::make_unique<FSM::Engine>(&owner);
  engine->root().addState(wait, true);
  engine->root().addState(act);
  wait->addNormalTransition(kAct);
  wait->addNormalTransition(FSM::kLeave);
  return engine;
}
