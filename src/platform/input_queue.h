#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <variant>

#include "platform/input.h"
#include "platform/ref.h"

class Director;
class Widget;

namespace platform {

struct KeyEvent {
  KeyCode key;
  bool down;
};
struct PadButtonEvent {
  PadButton button;
  bool down;
};
struct PadAxisEvent {
  PadAxis axis;
  float value;
};
struct PadDisconnected {};
struct TouchEvent {
  std::int64_t finger;
  Touch touch;
};
// Lets go of everything that is held, since the releases will go to another window.
struct FocusLost {};

using InputEvent =
    std::variant<KeyEvent, PadButtonEvent, PadAxisEvent, PadDisconnected, TouchEvent, FocusLost>;

// Holds what the host reports until the next tick hands it to the running scene.
class InputQueue {
 public:
  explicit InputQueue(const Director& director) : director_(director) {}

  void post(const InputEvent& event) { events_.push_back(event); }

  // Delivery stops, and goes on in the next tick, once a new scene is waiting, and before a release whose
  // press came in this tick: the game polls its keys, and would otherwise miss a quick tap.
  void deliver();
  void forgetTouches() { grabs_.clear(); }

 private:
  struct Grab {
    RefPtr<Widget> widget;
    Vec2 location;
  };

  void handle(const KeyEvent& event);
  void handle(const PadButtonEvent& event);
  void handle(const PadAxisEvent& event);
  void handle(const PadDisconnected&);
  void handle(const TouchEvent& event);
  void handle(const FocusLost&);
  void beginTouch(const TouchEvent& event);
  template <class Handler, class... Args>
  void broadcast(Handler InputListener::*handler, Args... args);

  const Director& director_;
  std::deque<InputEvent> events_;
  std::set<KeyCode> heldKeys_;
  std::set<PadButton> heldButtons_;
  std::map<std::int64_t, Grab> grabs_;  // By finger.
};

}  // namespace platform
