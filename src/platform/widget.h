#pragma once

#include "platform/input.h"
#include "platform/node.h"

class Sprite;

// A rectangle that takes touches, anchored at its centre. It draws nothing itself.
// The topmost visible, enabled widget under a finger takes the touch and follows that one finger, wherever
// it goes, until it lifts; lifting outside the rectangle is reported as cancelled.
class Widget : public Node {
 public:
  // With a sprite frame at its centre; as large as the picture unless a size is given.
  // An unknown frame leaves the widget empty.
  static Widget* createWithPicture(std::string_view frameName);
  static Widget* createWithPicture(std::string_view frameName, Size size);

  explicit Widget(Size size = {});

  // Null unless made with a picture.
  Sprite* getPicture() const { return picture_; }

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);
  bool isHeld() const { return held_; }

  // A widget has one handler, which may replace itself while it runs. Null clears it.
  void setTouchHandler(std::function<void(const Touch&)> handler) { handler_ = std::move(handler); }
  // A handler that hears only the start of a touch.
  void setPressHandler(std::function<void()> handler);

  bool takesTouchAt(Vec2 location) const { return touchEnabled_ && covers(location); }
  void receive(Touch touch);

  void onExit() override;

 protected:
  void addPicture(Sprite* picture);
  virtual void onStateChanged() {}

 private:
  bool covers(Vec2 location) const;

  std::function<void(const Touch&)> handler_;
  Sprite* picture_ = nullptr;
  bool touchEnabled_ = true;
  bool held_ = false;
};

// A widget the size of its picture, which shows whether it is at rest, pressed or disabled.
class Button : public Widget {
 public:
  struct Frames {
    std::string normal;
    std::string pressed;
    std::string disabled;
  };

  // Both give null when the normal frame is unknown.
  static Button* create(const Frames& frames) { return createNode<Button>(frames); }
  static Button* create(const std::string& frame) { return create(Frames{frame, frame, frame}); }

  bool init(const Frames& frames);
  void setOpacity(std::uint8_t opacity) override;

 private:
  void onStateChanged() override;

  Frames frames_;
};
