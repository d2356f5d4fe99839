#pragma once

#include <map>

#include "platform/desktop/sdl.h"
#include "platform/input.h"

class Director;

namespace platform {

class Window;

// Turns what SDL reports of the keyboard, the mouse, a touch screen and game pads into the director's input.
// The mouse is one more finger, and all pads act as one.
class InputDevices {
 public:
  InputDevices(Director& director, const Window& window);

  void handle(const SDL_Event& event);

 private:
  struct Pad {
    SdlPtr<SDL_GameController, SDL_GameControllerClose> controller;
    Vec2 stick;
  };

  void onKey(const SDL_KeyboardEvent& event);
  void onMouse(TouchEventType type, int x, int y);
  void onFinger(TouchEventType type, const SDL_TouchFingerEvent& event);
  void postTouch(std::int64_t finger, TouchEventType type, Vec2 shareFromTopLeft);
  void onPadAdded(int deviceIndex);
  void onPadButton(const SDL_ControllerButtonEvent& event);
  void onPadAxis(const SDL_ControllerAxisEvent& event);

  Director& director_;
  const Window& window_;
  SdlSubsystem controllers_{SDL_INIT_GAMECONTROLLER};
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace platform
