#include "platform/desktop/input_devices.h"

#include <algorithm>

#include "platform/desktop/window.h"
#include "platform/director.h"
#include "platform/input_queue.h"

namespace platform {
namespace {

constexpr std::int64_t kMouseFinger = -1;

// By place rather than by letter, so that every keyboard layout plays alike.
const std::map<SDL_Scancode, KeyCode> kKeys{
    {SDL_SCANCODE_LEFT, KeyCode::kLeft},   {SDL_SCANCODE_RIGHT, KeyCode::kRight},
    {SDL_SCANCODE_UP, KeyCode::kUp},       {SDL_SCANCODE_DOWN, KeyCode::kDown},
    {SDL_SCANCODE_SPACE, KeyCode::kSpace}, {SDL_SCANCODE_1, KeyCode::k1},
    {SDL_SCANCODE_A, KeyCode::kA},         {SDL_SCANCODE_S, KeyCode::kS},
};

const std::map<int, PadButton> kButtons{
    {SDL_CONTROLLER_BUTTON_A, PadButton::kA},
    {SDL_CONTROLLER_BUTTON_B, PadButton::kB},
    {SDL_CONTROLLER_BUTTON_X, PadButton::kX},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::kUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::kLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::kRight},
    {SDL_CONTROLLER_BUTTON_START, PadButton::kStart},
};

// A stick at rest is never quite centred, and one pushed straight is never quite straight. So it counts only
// beyond a circle, and an axis counts only once the stick leans 22.5 degrees towards it.
Vec2 withDeadZone(Vec2 stick) {
  constexpr float kRadius = 0.3f;
  constexpr float kSineOfLean = 0.3827f;
  const float length = stick.length();
  if (length < kRadius) return {};
  const auto filter = [&](float value) { return std::abs(value) < length * kSineOfLean ? 0 : value; };
  return {filter(stick.x), filter(stick.y)};
}

}  // namespace

InputDevices::InputDevices(Director& director, const Window& window) : director_(director), window_(window) {
  // SDL would report each touch a second time as the mouse, and swallow the click that focuses the window.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void InputDevices::handle(const SDL_Event& event) {
  using enum TouchEventType;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        onMouse(event.button.state == SDL_PRESSED ? kBegan : kEnded, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) onMouse(kMoved, event.motion.x, event.motion.y);
      break;
    case SDL_FINGERDOWN: onFinger(kBegan, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(kMoved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(kEnded, event.tfinger); break;
    case SDL_CONTROLLERDEVICEADDED: onPadAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pads_.erase(event.cdevice.which)) director_.getInput().post(PadDisconnected{});
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: onPadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: onPadAxis(event.caxis); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) director_.getInput().post(FocusLost{});
      break;
    default: break;
  }
}

void InputDevices::onKey(const SDL_KeyboardEvent& event) {
  const auto key = kKeys.find(event.keysym.scancode);
  if (key != kKeys.end()) director_.getInput().post(KeyEvent{key->second, event.state == SDL_PRESSED});
}

void InputDevices::onMouse(TouchEventType type, int x, int y) {
  const Size area = window_.getPointerArea();
  postTouch(kMouseFinger, type, {x / area.width, y / area.height});
}

void InputDevices::onFinger(TouchEventType type, const SDL_TouchFingerEvent& event) {
  // A touch pad's fingers are not on the screen; they move the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  postTouch(event.fingerId, type, {event.x, event.y});
}

void InputDevices::postTouch(std::int64_t finger, TouchEventType type, Vec2 shareFromTopLeft) {
  const Rect visible = director_.getVisibleRect();
  const Vec2 offset{shareFromTopLeft.x * visible.size.width, (1 - shareFromTopLeft.y) * visible.size.height};
  director_.getInput().post(TouchEvent{finger, {type, visible.origin + offset}});
}

void InputDevices::onPadAdded(int deviceIndex) {
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
    pads_[SDL_JoystickGetDeviceInstanceID(deviceIndex)].controller.reset(controller);
}

void InputDevices::onPadButton(const SDL_ControllerButtonEvent& event) {
  const auto button = kButtons.find(event.button);
  if (button != kButtons.end())
    director_.getInput().post(PadButtonEvent{button->second, event.state == SDL_PRESSED});
}

void InputDevices::onPadAxis(const SDL_ControllerAxisEvent& event) {
  const auto pad = pads_.find(event.which);
  if (pad == pads_.end()) return;
  Vec2& stick = pad->second.stick;
  const Vec2 before = withDeadZone(stick);
  const float value = std::max(-1.f, event.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX));
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = value;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = value;

  // A second pad that lies trembling on the table must not centre the stick of the one in use.
  const Vec2 after = withDeadZone(stick);
  if (after == before) return;
  director_.getInput().post(PadAxisEvent{PadAxis::kX, after.x});
  director_.getInput().post(PadAxisEvent{PadAxis::kY, after.y});
}

}  // namespace platform
