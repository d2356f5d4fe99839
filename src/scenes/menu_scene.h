#pragma once

#include "platform/node.h"

// A scene of buttons. The first choice locks it, and a moment later it gives way to the next scene.
class MenuScene : public Scene {
 protected:
  static constexpr float kMenuDelay = 0.5f;

  using SceneMaker = std::function<Scene*()>;

  bool isLocked() const { return locked_; }
  void setLocked(bool locked) { locked_ = locked; }

  // Unless locked: locks, stops the scene's timers and leaves after the delay.
  void leave(float delay, SceneMaker makeNext);
  // A press handler that leaves with a click.
  std::function<void()> leaveOnPress(SceneMaker makeNext);

  // Replaces the scene once more than `delay` seconds have passed, unless cancelled before.
  void startLeaving(float delay, SceneMaker makeNext);
  void cancelLeaving();

 private:
  bool locked_ = false;
};
