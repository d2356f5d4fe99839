#pragma once

#include "framework/fsm.h"
#include "platform/node.h"

// A scene that a state machine plays out: the opening, the result and the staff roll.
class DrivenScene : public Scene, public FSM::Driver {
 public:
  // Leaves on the next tick. Asking again changes nothing.
  void goNext();

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 protected:
  // Tells the state machine that the player wants to move on.
  void requestSkip() { send(Message::DIE); }

  // Each registers its listener, which onExit removes.
  void listenForSpace(const std::function<void()>& handler);
  void listenForTouch(const std::function<void()>& handler);

  // Makes the next scene and puts it in this one's place.
  virtual void updateForNext() = 0;

  ListenerHandle keyboardListener;
  ListenerHandle touchListener;

 private:
  bool leaving = false;
};

// Ends the state machine, and with it the scene.
class GoNextRegionState : public FSM::StateOf<DrivenScene> {
 public:
  GoNextRegionState() { addNormalTransition(FSM::kLeave); }

  void update(float dt) override;
};
