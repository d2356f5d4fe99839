/*
 * Answers from keyboard events, through the key set and direction of its base.
 */
#pragma once

#include "player/input/input_device.h"

namespace zald {

class Input_Keyboard : public Input_Base {
 public:
  static Input_Keyboard* create() { return makeNode<Input_Keyboard>(); }

  Input_Keyboard();

 private:
  void onKey(KeyCode key, bool pressed);
};

}  // namespace zald
