#pragma once

#include "platform/desktop/input_devices.h"
#include "platform/desktop/step_clock.h"

namespace platform {

class Application;

// Reads events, ticks, draws and sleeps, until the window is closed.
class MainLoop {
 public:
  MainLoop(Application& application, Director& director, Window& window);

  void run();

 private:
  void handle(const SDL_Event& event);
  void setInBackground(bool inBackground);
  void advance();

  Application& application_;
  Director& director_;
  Window& window_;
  InputDevices devices_;
  StepClock clock_;
  double secondsUntilDraw_ = 0;
  bool inBackground_ = false;
  bool closed_ = false;
};

}  // namespace platform
