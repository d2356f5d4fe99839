#pragma once

#include "player/input/input_device.h"

class Widget;

namespace zald {

// Controls on the screen: the left half steers, and three action buttons sit in the bottom-right corner.
// The layouts differ only in what the direction pad does under the finger.
class Input_Touch_AnalogStickBase : public Input_Base {
 public:
  enum Tag { kArrowTag = 1000, kType00Tag = 1001, kType01Tag = 1002, kType02Tag = 1003 };

  void skillActive(bool active) override;
  void subweaponActive(bool active) override;
  Vec2 getArrowPosition() const override { return home_; }
  void setArrowPosition(Vec2 position) override;

 protected:
  // `showArea` lights up the half of the screen that steers, for the settings screens.
  bool setupTouchInterface(Tag tag, std::string_view arrowFrame, bool showArea);

  // Gives the point that the next movement of the finger is measured from.
  virtual Vec2 onFingerDown(Vec2 finger) = 0;
  virtual void onFingerMoved(Vec2 finger) { touchInputProcess(finger); }

  // Steers from the pad's centre towards the finger.
  void touchInputProcess(Vec2 finger);
  // As near to that position as keeps the pad whole in its half of the screen. Gives where it went.
  Vec2 moveArrow(Vec2 position);
  const Node& arrow() const { return *arrow_; }

 private:
  void addTouchArea(bool showArea);
  using ButtonHandler = void (Input_Touch_AnalogStickBase::*)(const Touch&);

  void addActionButtons();
  Widget* addActionButton(ButtonHandler handler, std::string_view frame, Vec2 pictureAt, Size margin);
  // Each holds its key down for as long as the finger that began on its button.
  void onTouchEvent_forAttack(const Touch& touch) { holdKey(kAttackKey, touch); }
  void onTouchEvent_forWeaponSpecialAttack(const Touch& touch) { holdKey(kSkillKey, touch); }
  void onTouchEvent_forSubWeaponUse(const Touch& touch) { holdKey(kSubWeaponKey, touch); }
  void holdKey(KeyCode key, const Touch& touch);
  void onTouchEvent(const Touch& touch);
  void keyInputWithTouch(float degrees);
  void stopSteering();

  Node* arrow_ = nullptr;
  Widget* skillButton_ = nullptr;
  Widget* subWeaponButton_ = nullptr;
  Vec2 home_;
  Vec2 lastTouch_;
};

// The pad is fixed.
class Input_Touch_Type00 : public Input_Touch_AnalogStickBase {
 public:
  static Input_Touch_Type00* create(bool showArea) { return createNode<Input_Touch_Type00>(showArea); }
  bool init(bool showArea) { return setupTouchInterface(kType00Tag, "inputArrowGuide3.png", showArea); }

 private:
  Vec2 onFingerDown(Vec2 finger) override;
};

// The pad jumps to the finger, and is then dragged along behind it.
class Input_Touch_Type01 : public Input_Touch_AnalogStickBase {
 public:
  static Input_Touch_Type01* create(bool showArea) { return createNode<Input_Touch_Type01>(showArea); }
  bool init(bool showArea) { return setupTouchInterface(kType01Tag, "inputArrowGuide.png", showArea); }

 private:
  Vec2 onFingerDown(Vec2 finger) override { return moveArrow(finger); }
  void onFingerMoved(Vec2 finger) override;
};

// The pad jumps to the finger and stays there.
class Input_Touch_Type02 : public Input_Touch_AnalogStickBase {
 public:
  static Input_Touch_Type02* create(bool showArea) { return createNode<Input_Touch_Type02>(showArea); }
  bool init(bool showArea) { return setupTouchInterface(kType02Tag, "inputArrowGuide2.png", showArea); }

 private:
  Vec2 onFingerDown(Vec2 finger) override { return moveArrow(finger); }
};

}  // namespace zald
