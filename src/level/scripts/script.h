#pragma once

#include "framework/fsm.h"

namespace AI::ZoneAI {

// The engine of a script for a room that is played in, whose start state waits for the zone process. The
// process freezes the room again when an enemy joins a quiet one, and starts the script once more; a script
// that is past its start then thaws the room itself, keeping the hero held if its scene holds him.
class RoomScriptEngine : public FSM::Engine {
 public:
  using Engine::Engine;

  void onEnter() override;
  void onEvent(const FSM::Event& event) override;
  void update(float dt) override;

  // Told by the states that hold and release the hero.
  static void noteHeroHeld(FSM::Engine& engine, bool held);

 private:
  bool heroHeld_ = false;
  bool mustThaw_ = false;
};

}  // namespace AI::ZoneAI
