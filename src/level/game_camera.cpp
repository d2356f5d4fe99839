/*
 * Scrolls the world layer so that a target stays in view, and adds shakes and glides on request. A
 * state machine built in the constructor does the work. While following, the outer state turns the
 * target's place into a layer position under kPos, and its active child then applies it, with a
 * sideways offset during a shake. A glide takes over from following and writes kPos itself. The
 * camera's methods and the states share values on the engine's blackboard.
 */
#include "level/game_camera.h"

#include <algorithm>

#include "framework/keys.h"
#include "framework/sound.h"
#include "platform/director.h"

namespace {

// Length of one burst of jitter. It is also the divisor of the fade in shake(), so it must stay
// above zero.
constexpr float kShakeSeconds = 1;
constexpr float kTremorAmplitude = 5;
constexpr float kExplosionAmplitude = 8;
constexpr float kRepeatAmplitude = 7;
constexpr float kRepeatPauseSeconds = 2;

}  // namespace

// The camera's engine keeps where it would be if it did not shake under "pos".
class gameCamera::PositionSetup : public FSM::StateOf<gameCamera> {
 public:
  void update(float dt) override {
    // With no target the layer is left alone, so a position set from elsewhere holds.
    if (owner().getTarget()) owner().setPosition(blackboard()[Key::kPos].getVec2Value());
    State::update(dt);
  }
};

// A sideways jitter that changes side every frame and dies down.
class gameCamera::ShakeState : public FSM::StateOf<gameCamera> {
 public:
  // The shake flag stays up until onExit(), so isShake() is also true during the pauses of a
  // repeated shake.
  void onEnter() override {
    *owner().shakeValue = true;
    step_ = Step::kSound;
    elapsed_ = 0;
    offset_ = 0;
    side_ = -side_;
  }

  void onExit() override {
    *owner().shakeValue = false;
    State::onExit();
  }

 protected:
  enum class Step { kSound, kJitter, kOver, kPause };

  // Runs one burst, a step per call. The first call plays the sound and leaves the clock alone;
  // later ones swap the side and shrink the offset in a straight line. With an amplitude of 8, the
  // offset is 6 after 0.25 seconds and 4 after 0.5. The call that reaches kShakeSeconds sets kOver
  // but leaves the last offset in place.
  void shake(Sound sound, float amplitude, float dt) {
    if (step_ == Step::kSound) {
      playFX(sound);
      step_ = Step::kJitter;
      return;
    }
    elapsed_ += dt;
    if (elapsed_ < kShakeSeconds) {
      side_ = -side_;
      offset_ = side_ * amplitude * (1 - elapsed_ / kShakeSeconds);
    } else {
      step_ = Step::kOver;
    }
  }

  // The offset is not written back to kPos, so the jitter does not pile up from frame to frame.
  void placeCamera() { owner().setPosition(blackboard()[Key::kPos].getVec2Value() + Vec2{offset_, 0}); }

  Step step_ = Step::kSound;
  float elapsed_ = 0;
  float offset_ = 0;
  float side_ = -1;
};

class gameCamera::PositionSetupWithOnceShake : public ShakeState {
 public:
  void update(float dt) override {
    if (step_ == Step::kOver) return onTransition();
    const auto kind = value1() ? static_cast<ShakeKind>(value1()->getIntValue()) : ShakeKind::kExplosion;
    shake(kind == ShakeKind::kExplosion ? Sound::fx_Explosion : Sound::fx_Earthquake,
          kind == ShakeKind::kTremor ? kTremorAmplitude : kExplosionAmplitude, dt);
    placeCamera();
    State::update(dt);
  }
};

class gameCamera::PositionSetupWithRepeatShake : public ShakeState {
 public:
  // The steps run kSound, kJitter, kOver, kPause and round again until an event ends the state.
  // The offset is cleared when a burst ends, because placeCamera() goes on running through the
  // pause and would hold the view off centre.
  void update(float dt) override {
    if (step_ == Step::kOver) {
      side_ = -side_;
      begin(Step::kPause);
    } else if (step_ == Step::kPause) {
      elapsed_ += dt;
      if (elapsed_ > kRepeatPauseSeconds) begin(Step::kSound);
    } else {
      shake(Sound::fx_Explosion, kRepeatAmplitude, dt);
      if (step_ == Step::kOver) offset_ = 0;
    }
    placeCamera();
    State::update(dt);
  }

 private:
  // The burst and the pause use the same clock, and both count up from 0.
  void begin(Step step) {
    step_ = step;
    elapsed_ = 0;
  }
};

class gameCamera::followTargetState : public FSM::PackageOf<gameCamera> {
 public:
  // The transitions name their targets by the numbers in Child, so these must match the order of
  // the addState() calls. A single shake that cuts into a repeated one ends in kSteady, not in the
  // repeated one.
  followTargetState() {
    enum Child { kSteady, kShakeOnce, kShakeRepeatedly };

    auto* steady = addState(new PositionSetup, true);
    auto* once = addState(new PositionSetupWithOnceShake);
    auto* repeatedly = addState(new PositionSetupWithRepeatShake);

    steady->addEventTransition(kShakeOnce, Message::CAMERA_SHAKE_ONCE);
    steady->addEventTransition(kShakeRepeatedly, Message::CAMERA_SHAKE_REPEAT);
    once->addNormalTransition(kSteady);
    once->addEventTransition(kShakeOnce, Message::CAMERA_SHAKE_ONCE);
    once->addEventTransition(kShakeRepeatedly, Message::CAMERA_SHAKE_REPEAT);
    repeatedly->addEventTransition(kShakeOnce, Message::CAMERA_SHAKE_ONCE);
    repeatedly->addEventTransition(kSteady, Message::CAMERA_SHAKE_STOP);
  }

  void update(float dt) override {
    const gameCamera& camera = owner();
    // A target that has been killed leaves the view where it is.
    const Node* target = camera.getTarget();
    // Stored before the children run, so that they place the layer by this frame's position.
    // Otherwise kPos keeps its last value.
    if (target && target->getParent())
      blackboard().set(Key::kPos, camera.calculateCameraPosition_withFollowNode(target));
    Package::update(dt);
  }
};

class gameCamera::moveToPositionState : public FSM::StateOf<gameCamera> {
 public:
  // The event carries a list: the world position to look at, then the speed in units per second.
  // The goal is already fitted to the boundary. Without a value nothing is set up, and update()
  // goes straight back to following.
  void onEnter() override {
    if (!value1()) return;
    start_ = owner().getPosition();
    goal_ = owner().calculateCameraPosition_withWorldPosition(zald::elementOf(value1(), 0).getVec2Value());
    speed_ = zald::elementOf(value1(), 1).getFloatValue();
    travelled_ = 0;
    *owner().moveToPositionFlag = true;
  }

  void update(float dt) override {
    if (!value1()) return onTransition();
    // From (0, 0) to (300, 400) at 250 per second, one second gives (150, 200) and two reach the
    // goal. Overshoot lands exactly on the goal, and a goal equal to the start counts as reached
    // before a direction is worked out. The speed must be above zero for the glide to end.
    travelled_ += speed_ * dt;
    const bool arrived = travelled_ >= start_.distance(goal_);
    const Vec2 position = arrived ? goal_ : start_ + (goal_ - start_).normalized() * travelled_;
    // Keeps kPos in step, so that following resumes from here if its target yields no new
    // position.
    blackboard().set(Key::kPos, position);
    owner().setPosition(position);
    if (arrived) return onTransition();
    State::update(dt);
  }

  void onExit() override {
    *owner().moveToPositionFlag = false;
    State::onExit();
  }

 private:
  Vec2 start_;
  Vec2 goal_;
  float speed_ = 0;
  float travelled_ = 0;
};

class gameCamera::gameCameraMainPhase : public FSM::Package {
 public:
  gameCameraMainPhase() {
    enum Child { kFollow, kGlide };

    auto* follow = addState(new followTargetState, true);
    auto* glide = addState(new moveToPositionState);
    // Only following reacts to the request; a glide under way has no transition for another one.
    follow->addEventTransition(kGlide, Message::CAMERA_MOVE_TO_POSITION);
    glide->addNormalTransition(kFollow);
  }
};

gameCamera::gameCamera(Node* worldLayer) : worldLayer(worldLayer) {
  auto engine = std::make_unique<FSM::Engine>(this);
  zald::ValueContainer& values = engine->blackboard();
  // The kept pointers let the camera's methods use the same values as the states. kPos needs none,
  // as just the states use it.
  followValue = values.addValue(Key::kFollow, nullptr);
  boundaryValue = values.addValue(Key::kBoundary, Rect{});
  useBoundaryValue = values.addValue(Key::kUseBoundary, false);
  shakeValue = values.addValue(Key::kShake, false);
  moveToPositionFlag = values.addValue(Key::kMoveToPositionValue, false);
  values.addValue(Key::kPos, Vec2{});
  engine->root().addState(new gameCameraMainPhase, true);
  addEngine(std::move(engine));
}

void gameCamera::onEnter() {
  scheduleUpdate();
  zaldNode::onEnter();
}

// The limit is half the area less half the screen. An area of 1000 by 400 on a screen of 800 by
// 600 gives (100, 0): the view may stray 100 sideways and is pinned to the centre vertically. The
// screen size is read here, so a change of it needs a new call.
void gameCamera::setBoundary(const Rect& area) {
  *useBoundaryValue = true;
  boundaryCentre = area.center();
  const Vec2 spare = area.size.center() - director().getVisibleSize().center();
  boundaryLimit = {std::max(spare.x, 0.f), std::max(spare.y, 0.f)};
}

Vec2 gameCamera::fixInTheBoundary(Vec2 viewCenter) const {
  if (!useBoundaryValue->getBoolValue()) return viewCenter;
  // The limits are at least zero, as std::clamp requires a lower bound that does not exceed the
  // upper one.
  return {std::clamp(viewCenter.x, boundaryCentre.x - boundaryLimit.x, boundaryCentre.x + boundaryLimit.x),
          std::clamp(viewCenter.y, boundaryCentre.y - boundaryLimit.y, boundaryCentre.y + boundaryLimit.y)};
}

// A node's position is relative to its parent, so it goes through the parent's world transform and
// then back into the layer's own space. That keeps the result independent of how far the layer is
// scrolled.
Vec2 gameCamera::calculateCameraPosition_withFollowNode(const Node* node) const {
  if (!node || !node->getParent()) return {};
  const Transform toWorldLayer =
      worldLayer->getWorldTransform().inverse() * node->getParent()->getWorldTransform();
  return calculateCameraPosition_withWorldPosition(toWorldLayer.apply(node->getPosition()));
}

// On a screen of 800 by 600, looking at (500, 300) puts the layer at (-100, 0), provided the
// boundary leaves the spot as it is.
Vec2 gameCamera::calculateCameraPosition_withWorldPosition(Vec2 position) const {
  return director().getVisibleSize().center() - fixInTheBoundary(position);
}
