/*
 * Builds the on-screen controls and turns finger positions into direction keys and an input
 * direction. The steering area hands its touches to onTouchEvent, which sorts them into lift,
 * press and movement and passes the last two to the layout's overrides. Those measure from the
 * pad's centre, held by arrow_, while home_ remembers where the pad returns after a lift.
 * setupTouchInterface has to succeed first, because the other methods use arrow_ and the buttons
 * without checking them.
 */
#include "player/input/touch_layouts.h"

#include <algorithm>
#include <numbers>

#include "framework/effect.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "platform/widget.h"
#include "save/user_setting.h"

namespace zald {
namespace {

constexpr float kArrowMargin = 45;
constexpr float kFixedPadDeadRadius = 2;
constexpr float kDragShareOfArrowWidth = 0.4f;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Size steeringArea() {
  const Size window = director().getWinSize();
  return {window.width / 2, window.height};
}

Vec2 convert_inArrowMoveRange(Vec2 position) {
  const auto keepInside = [](float value, float extent) {
    // The lower margin is applied last, so it wins if the two limits ever cross. With a window 480
    // wide the area is 240 wide, and x is held between 45 and 195.
    return std::max(kArrowMargin, std::min(value, extent - kArrowMargin));
  };
  const Size area = steeringArea();
  return {keepInside(position.x, area.width), keepInside(position.y, area.height)};
}

// Clockwise from straight up, from 0 to 360.
float degreesOf(Vec2 direction) {
  // Passing x before y makes zero point up and lets the angle grow clockwise: (1, 0) gives 90,
  // while (-1, 0) gives -90 and becomes 270.
  const double degrees = std::atan2<double>(direction.x, direction.y) / kRadiansPerDegree;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

// To the nearest 10 degrees; a midpoint rounds down.
Vec2 roundedDirection(float degrees) {
  // For example, 15 gives ceil(1.0) and stays at 10, while 16 gives ceil(1.1) and goes to 20.
  const double rounded = std::ceil((degrees - 5.0) / 10) * 10;
  return Vec2{0, 1}.rotated(static_cast<float>(-rounded * kRadiansPerDegree));
}

void showButton(Widget* button, bool shown) {
  button->setVisible(shown);
  button->setTouchEnabled(shown);
}

}  // namespace

// A missing frame gives false before any child is added. The stored place is taken as it is; later
// moves go through the clamp in moveArrow.
bool Input_Touch_AnalogStickBase::setupTouchInterface(Tag tag, std::string_view arrowFrame, bool showArea) {
  arrow_ = Sprite::createFromFrame(arrowFrame);
  if (!arrow_) return false;
  setTag(tag);
  addTouchArea(showArea);
  home_ = UserSetting::getArrowPos();
  arrow_->setTag(kArrowTag);
  arrow_->setPosition(home_);
  addChild(arrow_);
  addActionButtons();
  return true;
}

void Input_Touch_AnalogStickBase::addTouchArea(bool showArea) {
  const Size size = steeringArea();
  auto* area = makeNode<Widget>(size);
  area->setPosition(size.center());
  area->setTouchHandler([this](const Touch& touch) { onTouchEvent(touch); });
  addChild(area);

  if (Effect* glow = Effect::create({}, EffectId::kSteeringArea)) {
    // Width and height are stretched separately, so the glow fills the area whatever its own
    // shape: 60 wide over an area of 240 is scaled by 4.
    glow->setScale(size.width / glow->getContentSize().width, size.height / glow->getContentSize().height);
    glow->setVisible(showArea);
    area->addChild(glow);
  }
}

// Attack is in the corner, with the skill above it and the sub-weapon to its left.
void Input_Touch_AnalogStickBase::addActionButtons() {
  const float right = director().getWinSize().width;
  Widget* attackButton = addActionButton(&Input_Touch_AnalogStickBase::onTouchEvent_forAttack,
                                         "inputAttackKey.png", {1, 9}, {10, 10});
  skillButton_ = addActionButton(&Input_Touch_AnalogStickBase::onTouchEvent_forWeaponSpecialAttack,
                                 "inputSkillKey.png", {0, 3}, {3, 3});
  subWeaponButton_ = addActionButton(&Input_Touch_AnalogStickBase::onTouchEvent_forSubWeaponUse,
                                     "inputSubWeaponKey.png", {0, 10}, {3, 10});

  // The other two are placed from the size of this one. With an attack button of 90 by 80 in a
  // window 480 wide, the skill goes to (480, 80) and the sub-weapon to (390, 0).
  const Size attack = attackButton->getContentSize();
  attackButton->setPosition({right, 0});
  skillButton_->setPosition({right, attack.height});
  subWeaponButton_->setPosition({right - attack.width, 0});
  showButton(skillButton_, false);
  showButton(subWeaponButton_, false);
}

// The button is placed by its bottom-right corner, and takes touches a margin beyond its picture.
Widget* Input_Touch_AnalogStickBase::addActionButton(ButtonHandler handler, std::string_view frame,
                                                     Vec2 pictureAt, Size margin) {
  auto* button = makeNode<Widget>();
  // Without its frame the button has no picture, but it is still added and returned, so the caller
  // can place it.
  if (Sprite* picture = Sprite::createFromFrame(frame)) {
    const Size size = picture->getContentSize();
    picture->setAnchorPoint({});
    picture->setPosition(pictureAt);
    button->setContentSize({size.width + margin.width, size.height + margin.height});
    button->addChild(picture);
  }
  button->setAnchorPoint({1, 0});
  button->setTouchHandler([this, handler](const Touch& touch) { (this->*handler)(touch); });
  addChild(button);
  return button;
}

void Input_Touch_AnalogStickBase::holdKey(KeyCode key, const Touch& touch) {
  // Movements are passed over, so a finger that slides about keeps the key as the press left it.
  if (touch.type != TouchEventType::kMoved) setKey(key, !touch.isLifted());
}

// The key is dropped either way, so that a finger left on the button does not spend the next stack too.
void Input_Touch_AnalogStickBase::skillActive(bool active) {
  showButton(skillButton_, active);
  setKey(kSkillKey, false);
}

void Input_Touch_AnalogStickBase::subweaponActive(bool active) {
  showButton(subWeaponButton_, active);
  // Hiding the button also turns off its touches, so the key is released here instead of waiting
  // for a lift that might not be reported.
  if (!active) setKey(kSubWeaponKey, false);
}

void Input_Touch_AnalogStickBase::setArrowPosition(Vec2 position) {
  moveArrow(position);
  // Stores the clamped place, not the requested one. moveArrow alone leaves home_ as it was, which
  // is why a pad that jumped goes back on lifting.
  home_ = arrow_->getPosition();
}

Vec2 Input_Touch_AnalogStickBase::moveArrow(Vec2 position) {
  arrow_->setPosition(convert_inArrowMoveRange(position));
  return arrow_->getPosition();
}

void Input_Touch_AnalogStickBase::onTouchEvent(const Touch& touch) {
  if (touch.isLifted()) {
    stopSteering();
    arrow_->setPosition(home_);
  } else if (touch.type == TouchEventType::kBegan) {
    // Where the pad jumps, this is its clamped centre, not the finger. A finger at x 10 puts the
    // pad at 45, so even a movement reported at 10 differs and steers left. Away from the edges
    // the two are equal, and steering waits for a real movement.
    lastTouch_ = onFingerDown(touch.location);
  } else if (touch.location != lastTouch_) {
    onFingerMoved(touch.location);
    lastTouch_ = touch.location;
  }
}

void Input_Touch_AnalogStickBase::touchInputProcess(Vec2 finger) {
  const Vec2 offset = finger - arrow_->getPosition();
  // A finger exactly on the centre has no direction to take an angle from.
  if (offset == Vec2{}) return stopSteering();
  const float degrees = degreesOf(offset);
  setInputDir(roundedDirection(degrees));
  keyInputWithTouch(degrees);
}

// Eight equal sectors, of which each arrow covers three.
void Input_Touch_AnalogStickBase::keyInputWithTouch(float degrees) {
  // Up spans the wrap at 360, hence the "or". At 45 degrees both up and right are held, at 90
  // right alone, and at exactly 337.5 up and left.
  setKey(KeyCode::kUp, degrees >= 292.5f || degrees < 67.5f);
  setKey(KeyCode::kRight, degrees >= 22.5f && degrees < 157.5f);
  setKey(KeyCode::kDown, degrees >= 112.5f && degrees < 247.5f);
  setKey(KeyCode::kLeft, degrees >= 202.5f && degrees <= 337.5f);
}

void Input_Touch_AnalogStickBase::stopSteering() {
  for (const KeyCode key : {KeyCode::kUp, KeyCode::kDown, KeyCode::kLeft, KeyCode::kRight})
    setKey(key, false);
  setInputDir({});
}

Vec2 Input_Touch_Type00::onFingerDown(Vec2 finger) {
  // A press within 2 of the centre does not steer yet, as its angle would mean little. Comparing
  // with home_ works because this pad stays there while touched.
  if (finger.distance(getArrowPosition()) >= kFixedPadDeadRadius) touchInputProcess(finger);
  return finger;
}

void Input_Touch_Type01::onFingerMoved(Vec2 finger) {
  // Steers from the old centre before the pad is moved. With a pad 100 wide the reach is 40, so a
  // finger 70 to its right pulls it 30 to the right, as far as the clamp allows.
  touchInputProcess(finger);
  const float reach = arrow().getScaledSize().width * kDragShareOfArrowWidth;
  const Vec2 offset = finger - arrow().getPosition();
  if (offset.length() > reach) moveArrow(finger - offset.normalized() * reach);
}

}  // namespace zald
