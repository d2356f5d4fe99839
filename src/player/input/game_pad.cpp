/*
 * Turns game pad events into the keys and the direction that the other devices also answer with.
 * Callbacks record the held buttons and the stick. A key counts as pressed through either of them,
 * while the direction takes the stick whenever it is off centre.
 */
#include "player/input/game_pad.h"

#include <optional>

namespace zald {
namespace {

constexpr float kStickThreshold = 0.01f;

std::optional<PadButton> buttonFor(KeyCode key) {
  switch (key) {
    case kAttackKey: return PadButton::kX;
    case kSubWeaponKey: return PadButton::kA;
    case kSkillKey: return PadButton::kB;
    case KeyCode::kUp: return PadButton::kUp;
    case KeyCode::kDown: return PadButton::kDown;
    case KeyCode::kLeft: return PadButton::kLeft;
    case KeyCode::kRight: return PadButton::kRight;
    default: return std::nullopt;
  }
}

}  // namespace

Input_BluetoothPad::Input_BluetoothPad() {
  listen({.onPadButtonDown = [this](PadButton button) { buttons_.insert(button); },
          .onPadButtonUp = [this](PadButton button) { buttons_.erase(button); },
          .onPadAxis = [this](PadAxis axis, float value) { onAxis(axis, value); },
          .onPadDisconnected = [this] { clearKeyStatus(); }});
}

bool Input_BluetoothPad::isKeyPressed(KeyCode key) const {
  return isButtonHeldFor(key) || stickPointsTo(key);
}

// A key without a button on the pad is neither pressed nor released.
bool Input_BluetoothPad::isKeyReleased(KeyCode key) const { return buttonFor(key) && !isKeyPressed(key); }

Vec2 Input_BluetoothPad::getInputDir() const {
  if (stick_ != Vec2{}) return stick_;
  return sumOfArrows([this](KeyCode arrow) { return isButtonHeldFor(arrow); });
}

// Also runs when the pad disconnects, so that a button held at that moment does not stay pressed.
void Input_BluetoothPad::clearKeyStatus() {
  buttons_.clear();
  stick_ = {};
}

void Input_BluetoothPad::onAxis(PadAxis axis, float value) {
  // 0.5 gives 1 - 0 = 1, -0.5 gives 0 - 1 = -1, and a value within the threshold gives 0.
  const auto step = static_cast<float>((value > kStickThreshold) - (value < -kStickThreshold));
  if (axis == PadAxis::kX) {
    stick_.x = step;
  } else {
    // Turned over, because up is positive in sumOfArrows.
    stick_.y = -step;
  }
}

bool Input_BluetoothPad::isButtonHeldFor(KeyCode key) const {
  const auto button = buttonFor(key);
  return button && buttons_.contains(*button);
}

bool Input_BluetoothPad::stickPointsTo(KeyCode key) const {
  // A diagonal points to two arrows: (1, 1) gives 1 for right and for up, but -1 for left. A key
  // that is no arrow gives 0.
  return stick_.dot(sumOfArrows([key](KeyCode arrow) { return arrow == key; })) > 0;
}

}  // namespace zald
