/*
 * Keeps the set of pressed keys and sums held arrows into a direction, so that right with up gives
 * (1, 1).
 */
#include "player/input/input_device.h"

namespace zald {

void Input_Base::setKey(KeyCode key, bool pressed) {
  if (pressed) {
    keys_.insert(key);
  } else {
    keys_.erase(key);
  }
}

Vec2 sumOfArrows(const std::function<bool(KeyCode)>& isHeld) {
  return {static_cast<float>(isHeld(KeyCode::kRight) - isHeld(KeyCode::kLeft)),
          static_cast<float>(isHeld(KeyCode::kUp) - isHeld(KeyCode::kDown))};
}

}  // namespace zald
