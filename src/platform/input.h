#pragma once

#include <functional>

#include "platform/geometry.h"

enum class KeyCode {
  kLeft = 26,
  kRight = 27,
  kUp = 28,
  kDown = 29,
  kSpace = 59,
  k1 = 77,
  kA = 124,
  kS = 142
};

enum class PadButton {
  kA = 1004,
  kB = 1005,
  kX = 1007,
  kUp = 1010,
  kDown = 1011,
  kLeft = 1012,
  kRight = 1013,
  kStart = 1021,
};

// The left stick. Values run from -1 to 1, and y grows downward.
enum class PadAxis { kX = 1000, kY = 1001 };

enum class TouchEventType { kBegan, kMoved, kEnded, kCancelled };

struct Touch {
  TouchEventType type;
  Vec2 location;  // In window points, from the bottom left.

  bool isLifted() const { return type == TouchEventType::kEnded || type == TouchEventType::kCancelled; }
};

// What a node wants to hear; any handler may be left empty. See Node::listen.
struct InputListener {
  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
  std::function<void(PadButton)> onPadButtonDown;
  std::function<void(PadButton)> onPadButtonUp;
  std::function<void(PadAxis, float)> onPadAxis;
  std::function<void()> onPadDisconnected;
  // A touch anywhere that no widget takes.
  std::function<void(Vec2)> onTouchBegan;
};
