/*
 * Records key events in the base's set, then works out the direction, which needs the set already
 * up to date.
 */
#include "player/input/keyboard.h"

namespace zald {

Input_Keyboard::Input_Keyboard() {
  listen({.onKeyPressed = [this](KeyCode key) { onKey(key, true); },
          .onKeyReleased = [this](KeyCode key) { onKey(key, false); }});
}

void Input_Keyboard::onKey(KeyCode key, bool pressed) {
  setKey(key, pressed);
  setInputDir(sumOfArrows([this](KeyCode arrow) { return isKeyPressed(arrow); }));
}

}  // namespace zald
