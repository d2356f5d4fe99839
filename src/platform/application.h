#pragma once

namespace platform {

// What the host tells the game about the life of the process.
class Application {
 public:
  struct ContextAttributes {
    int red, green, blue, alpha, depth, stencil;
  };

  virtual ~Application() = default;
  // Asked before the window opens.
  virtual ContextAttributes getContextAttributes() const = 0;
  // Opens the window and runs the first scene; false gives up.
  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace platform
