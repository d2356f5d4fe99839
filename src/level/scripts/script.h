#pragma once

#include "framework/steps.h"

class Zone;

namespace AI::ZoneAI {

using FSM::Steps;

// What happens in a room, written as steps that begin as the room is entered.
class Script : public FSM::Stepped<FSM::PackageOf<Zone>> {
 protected:
  Script();

  // Runs a state, such as a text, beside the steps until it leaves, in place of the one before.
  void startChild(FSM::State* state);
  void stopChild();
  // The same, and waits for it.
  FSM::Wait playChild(FSM::State* state);

 private:
  bool startsOnEnter() const override { return true; }
};

// A script for a room that is played in. The zone process freezes the room on each visit, and again when an
// enemy joins a quiet room: the first call to start runs the steps, and each later one only thaws the room.
class RoomScript : public Script {
 public:
  void onEnter() override;
  void onEvent(const FSM::Event& event) override;
  void update(float dt) override;

 protected:
  // True only the first time it is asked, so a scene that was cut short is not played again.
  bool isFirstVisit() { return !std::exchange(hasBeenVisited_, true); }

  // He takes further commands once this is over.
  Steps holdHero();
  void releaseHero();
  void resumeRoom();

 private:
  bool startsOnEnter() const override { return false; }

  bool hasStarted_ = false;
  bool mustThaw_ = false;
  bool holdsHero_ = false;
  bool hasBeenVisited_ = false;
};

// Takes ownership.
FSM::EnginePtr scriptOf(Node* zone, Script* script);

}  // namespace AI::ZoneAI
