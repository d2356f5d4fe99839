#pragma once

#include "platform/node.h"

// A scene of buttons. The first choice locks it, and a moment later it gives way to the next scene.
class MenuScene : public Scene {
 protected:
  static constexpr float kMenuDelay = 0.5f;

  using SceneMaker = std::function<Scene*()>;

  // Unless locked: locks, stops the scene's timers and leaves after the delay.
  void leave(float delay, SceneMaker makeNext);
  // The same, with a click, as a button does.
  void leaveWithClick(SceneMaker makeNext);

  // Replaces the scene once more than `delay` seconds have passed, unless cancelled before.
  void startLeaving(float delay, SceneMaker makeNext);
  void cancelLeaving();

  // Seconds gathered by the leave under way.
  float elapsed = 0;
  // Set by the first choice; buttons and keys are ignored while it is set.
  bool locked = false;
};
