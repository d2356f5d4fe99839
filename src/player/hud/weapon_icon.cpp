/*
 * Shows an item's picture as a node and flies it to its slot with small state machines. A weapon's
 * icon waits at home until a TRIGGER message sends the whole node flying back there from the point
 * it carries. A sub-weapon's icon flies in once, and only its picture moves. Both flights share
 * one straight-line state, which leaves the actual moving to its subclass.
 */
#include "player/hud/weapon_icon.h"

#include "player/hud/readouts.h"
#include "tables/item_info.h"

namespace zald::UI {
namespace NS_WeaponIcon {
namespace {

class WaitState : public FSM::StateOf<weaponIcon> {
 public:
  explicit WaitState(Vec2 home) : home_(home) {}

  void onEnter() override { owner().setPosition(home_); }

 private:
  Vec2 home_;
};

// Flies in a straight line, and leaves in the tick after it has landed.
class FlightState : public FSM::StateOf<weaponIcon> {
 public:
  void update(float dt) override {
    constexpr float kSpeed = 1000;
    if (landed_) return onTransition();
    flown_ += kSpeed * dt;
    // The step that would reach or pass the goal lands on it exactly. Over 250 units with ticks of
    // 0.1 s, flown_ runs 100, 200, 300: the third tick lands and the fourth leaves. At zero
    // distance the first tick lands, so a zero vector is never normalised.
    landed_ = flown_ >= start_.distance(goal_);
    moveTo(landed_ ? goal_ : start_ + (goal_ - start_).normalized() * flown_);
  }

 protected:
  explicit FlightState(Vec2 goal) : goal_(goal) {}

  void takeOff(Vec2 start) {
    start_ = start;
    flown_ = 0;
    landed_ = false;
    // Moves at once, so that the icon does not wait at its old place for the first tick.
    moveTo(start);
  }

 private:
  virtual void moveTo(Vec2 point) = 0;

  Vec2 start_;
  Vec2 goal_;
  float flown_ = 0;
  bool landed_ = false;
};

class MoveToPositionState : public FlightState {
 public:
  explicit MoveToPositionState(Vec2 home) : FlightState(home) {}

  void onEnter() override { takeOff(valueOf(value1()).getVec2Value()); }
  void onEvent(const FSM::Event& event) override {
    // The flying state has no transition for TRIGGER, so another one in mid-flight restarts the
    // flight here from the new point. The message has to carry a Vec2.
    if (event.message == Message::TRIGGER) takeOff(valueOf(event.value1).getVec2Value());
  }

 private:
  void moveTo(Vec2 point) override { owner().setPosition(point); }
};

// Moves only the picture, so that the row is free to move the node meanwhile.
class MoveToPositionForViewNodeState : public FlightState {
 public:
  // The goal is the node's own origin, so the offset counts from the node.
  explicit MoveToPositionForViewNodeState(Vec2 startOffset) : FlightState({}), startOffset_(startOffset) {}

  void onEnter() override { takeOff(startOffset_); }

 private:
  void moveTo(Vec2 point) override { owner().setViewPosition(point); }

  Vec2 startOffset_;
};

}  // namespace
}  // namespace NS_WeaponIcon

FSM::EnginePtr WeaponIconAIEngine::createForWeaponChange(weaponIcon* icon, Vec2 home) {
  // The order has to match the addState calls below, since transitions name their target by these
  // values.
  enum Child { kWait, kFly };

  auto engine = std::make_unique<WeaponIconAIEngine>(icon);
  auto* wait = engine->root().addState(new NS_WeaponIcon::WaitState(home), true);
  auto* fly = engine->root().addState(new NS_WeaponIcon::MoveToPositionState(home));

  wait->addEventTransition(kFly, Message::TRIGGER);
  fly->addNormalTransition(kWait);
  return engine;
}

FSM::EnginePtr WeaponIconAIEngine::createForSubWeapon(weaponIcon* icon, Vec2 startOffset) {
  auto engine = std::make_unique<WeaponIconAIEngine>(icon);
  auto* fly = engine->root().addState(new NS_WeaponIcon::MoveToPositionForViewNodeState(startOffset), true);
  fly->addNormalTransition(FSM::kLeave);
  return engine;
}

weaponIcon* weaponIcon::createForWeapon(const ItemPtr& item, Vec2 home) {
  weaponIcon* icon = create(item);
  if (icon) icon->addEngine(WeaponIconAIEngine::createForWeaponChange(icon, home));
  return icon;
}

weaponIcon* weaponIcon::createForSubWeaponWithMoveEffect(const ItemPtr& item, Vec2 startOffset) {
  weaponIcon* icon = create(item);
  if (icon) icon->addEngine(WeaponIconAIEngine::createForSubWeapon(icon, startOffset));
  return icon;
}

bool weaponIcon::init(const ItemPtr& item) {
  if (!item || !load(this, item->animation, false)) return false;
  item_ = item;
  centerView();
  return true;
}

void weaponIcon::change(const ItemPtr& item) {
  // Compares pointers, not contents. Null keeps the present picture.
  if (!item || item == item_) return;
  item_ = item;
  reset(item->animation);
  centerView();
}

void weaponIcon::centerView() {
  if (getView()) getView()->setAnchorPoint(Anchor::kCenter);
  setViewPosition({});
}

void weaponIcon::onEnter() {
  zaldNode::onEnter();
  scheduleUpdate();
}

void weaponIcon::onExit() {
  unscheduleUpdate();
  zaldNode::onExit();
}

}  // namespace zald::UI
