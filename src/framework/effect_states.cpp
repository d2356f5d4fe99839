/*
 * Drives an effect frame by frame: its animation, opacity, scale, position or spin. onEnter()
 * records a starting point or reads the target from the engine's blackboard, and update() moves
 * the owner and tests for the end. A state that has ended calls onTransition() and returns at
 * once, because its parent may by then have exited it and entered the next one. Event and timer
 * transitions are taken by the base update(), so a path that skips it leaves them waiting.
 */
#include "framework/effect_states.h"

#include <algorithm>

#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "platform/director.h"

namespace zald::effectState {

void loopAniState::onEnter() { owner().runAniRepeat(ani::kIdle); }

void aniOncePlayAndDeadState::onEnter() {
  owner().runAniCallback(ani::kIdle, [this] { owner().dead(); });
  Package::onEnter();
}

void aniOncePlayAndDeadState::onExit() {
  Package::onExit();
  owner().stopAni();
}

void aniOncePlayAndTransitionState::onEnter() {
  finished_ = false;
  // The callback only raises a flag, so the transition, and the stopAni() in onExit(), run from a
  // later update() and not from inside the animation's own callback.
  owner().runAniCallback(animation_, [this] { finished_ = true; });
}

void aniOncePlayAndTransitionState::update(float dt) {
  if (finished_) return onTransition();
  State::update(dt);
}

void aniOncePlayAndTransitionState::onExit() {
  State::onExit();
  owner().stopAni();
}

void FadeState::start(float opacity) {
  elapsed_ = 0;
  show(opacity);
}

float FadeState::advance(float dt) {
  elapsed_ += dt;
  // The speed follows from the maximum alone, not from the width of the range. At a rate of 1 a
  // range of 0 to 255 takes one second, and a range of 100 to 255 takes 155 / 255, about 0.61
  // seconds.
  return elapsed_ * range_.max * rate_;
}

void FadeState::show(float opacity) {
  owner().setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, range_.min, range_.max)));
}

void DecreaseOpacityState::update(float dt) {
  show(range_.max - advance(dt));
  if (owner().getOpacity() <= range_.min) return onTransition();
  State::update(dt);
}

void IncreaseOpacityState::update(float dt) {
  show(range_.min + advance(dt));
  if (owner().getOpacity() >= range_.max) return onTransition();
  State::update(dt);
}

// Ends by the unclamped opacity, so a minimum above 0 is held until the full 1 / rate seconds are
// over. With a range of 100 to 255 and a rate of 1, it stands at 100 from about 0.61 seconds to 1
// second.
void DecreaseOpacity_MaxToZeroState::update(float dt) {
  const float opacity = range_.max - advance(dt);
  show(opacity);
  if (opacity <= 0) return onTransition();
  State::update(dt);
}

void ScreenBlinkState::onEnter() {
  const Size screen = director().getVisibleSize();
  owner().setScale(screen.width, screen.height);
  Package::onEnter();
}

void BounceState::onEnter() {
  owner().setViewColor(1, 1, 1, 1);
  narrowing_ = true;
  baseScale_ = {std::abs(owner().getViewScaleX()), std::abs(owner().getViewScaleY())};
  Package::onEnter();
}

void BounceState::update(float dt) {
  constexpr Vec2 kAmplitude{0.12f, 0.135f};
  constexpr float kAmplitudesPerSecond = 20;
  constexpr float kOvershoot = 0.01f;

  const Vec2 least = baseScale_ - kAmplitude;
  const Vec2 most = baseScale_ + kAmplitude;
  const Vec2 step = kAmplitude * (kAmplitudesPerSecond * dt);
  const float width = std::abs(owner().getViewScaleX());
  const float height = owner().getViewScaleY();
  if (narrowing_ && width >= least.x) {
    // Passing the limit is what ends this branch. With a limit of 0.88, a width of 0.9 less a step
    // of 0.04 becomes 0.87, and the next update turns round. Held at exactly 0.88, the width would
    // meet the test for ever.
    setShape(std::max(width - step.x, least.x - kOvershoot), std::min(height + step.y, most.y));
  } else if (!narrowing_ && width <= most.x) {
    setShape(std::min(width + step.x, most.x + kOvershoot), std::max(height - step.y, least.y));
  } else {
    narrowing_ = !narrowing_;
  }
  Package::update(dt);
}

void BounceState::onExit() {
  Package::onExit();
  setShape(baseScale_.x, baseScale_.y);
}

void BounceState::setShape(float width, float height) {
  // The sign is kept, so a mirrored view stays mirrored while it bounces and when onExit()
  // restores its scale.
  owner().setViewScaleX(owner().getViewScaleX() > 0 ? width : -width);
  owner().setViewScaleY(height);
}

void MoveToDirectionState::onEnter() {
  start_ = owner().getPosition();
  Package::onEnter();
}

void MoveToDirectionState::update(float dt) {
  owner().setPosition(owner().getPosition() + velocity_ * dt);
  if (range_ <= start_.distance(owner().getPosition())) return onTransition();
  Package::update(dt);
}

void MoveToPositionState::onEnter() {
  start_ = owner().getPosition();
  target_ = blackboard()[Key::kTargetPos].getVec2Value();
  Package::onEnter();
}

void MoveToPositionState::update(float dt) {
  constexpr float kSpeed = 1000;
  const Vec2 next = owner().getPosition() + (target_ - start_).normalized() * kSpeed * dt;
  // Both distances are taken from the start, so a step beyond the target still counts as arrival.
  // With a target 100 away and steps of 30, the effect goes to 30, 60 and 90, and then onto the
  // target instead of to 120.
  const bool arrived = start_.distance(target_) <= start_.distance(next);
  owner().setPosition(arrived ? target_ : next);
  if (arrived) return onTransition();
  Package::update(dt);
}

void MoveDownState::onEnter() {
  startY_ = owner().getPositionY();
  Package::onEnter();
}

void MoveDownState::update(float dt) {
  constexpr float kSpeed = 10;
  const float y = owner().getPositionY() - dt * kSpeed;
  const bool arrived = startY_ - y > distance_;
  owner().setPositionY(arrived ? startY_ - distance_ : y);
  if (arrived) return onTransition();
  Package::update(dt);
}

void TwinkleOfEndingState::onEnter() {
  begin(Phase::kStart);
  Package::onEnter();
}

void TwinkleOfEndingState::update(float dt) {
  constexpr float kSwellSeconds = 1.2f;
  constexpr float kShrinkRate = 0.01f;
  constexpr float kNothingLeft = 1e-7f;

  switch (phase_) {
    case Phase::kStart:
      // The callback has to come after this case is done. If it ran inside runAniCallback(), the
      // begin() below would set the phase back to kWaking, which only the callback ends.
      owner().runAniCallback(ani::kWakeup, [this] { begin(Phase::kAwake); });
      begin(Phase::kWaking);
      break;
    case Phase::kWaking: break;
    case Phase::kAwake:
      owner().runAniOnce(ani::kIdle);
      begin(Phase::kSwelling);
      break;
    case Phase::kSwelling:
      spin(dt);
      owner().setViewScale(1 + elapsed_ * growth_);
      if (elapsed_ > kSwellSeconds) begin(Phase::kShrinking);
      break;
    case Phase::kShrinking:
      spin(dt);
      // Elapsed time began again at 0 with this phase, so the shrinking speeds up: with a growth
      // of 2, an update takes off 0.03 times the seconds spent so far. The floor of 0 keeps the
      // scale from turning negative and mirroring the picture.
      owner().setViewScale(std::max(owner().getViewScale() - elapsed_ * kShrinkRate * (growth_ + 1), 0.f));
      if (owner().getViewScale() < kNothingLeft) begin(Phase::kGone);
      break;
    case Phase::kGone: return onTransition();
  }
  Package::update(dt);
}

void TwinkleOfEndingState::onExit() {
  Package::onExit();
  owner().stopAni();
}

void TwinkleOfEndingState::begin(Phase phase) {
  phase_ = phase;
  elapsed_ = 0;
}

void TwinkleOfEndingState::spin(float dt) {
  constexpr float kDegreesPerSecond = 480;
  elapsed_ += dt;
  owner().setViewAngle(owner().getViewAngle() + dt * kDegreesPerSecond);
}

void LookatState::update(float dt) {
  constexpr float kReach = 7;
  const Node* parent = owner().getParent();
  if (!parent) return owner().setPosition({});

  const Vec2 onScreen = parent->convertToWorldSpace(owner().getPosition());
  float angle = common::angleOfDirection(Play::getPlayerWorldPosition() - onScreen);
  // The position set below is in the parent's space, so the ancestors' rotations are taken off the
  // on-screen angle. The walk ends at the tile map, whose own rotation is not counted.
  for (; parent && parent->getTag() != gameNodeTag::TILE_MAP; parent = parent->getParent()) {
    angle -= parent->getRotation();
  }
  owner().setPosition(common::directionOfAngle(angle) * kReach);
  State::update(dt);
}

void TeleportDefaultState::onEnter() {
  if (const animationController* target = animationOf(blackboard()[Key::kTarget].getNodeValue())) {
    // An own size of 0 is taken as 100. For a target 50 wide, the scale is 0.25 with an own width
    // of 200, and 0.5 with an own width of 0.
    const auto ratio = [](float wanted, float own) { return wanted / (own != 0 ? own : 100); };
    const Size wanted = target->getViewSize();
    const Size own = owner().getViewSize();
    owner().setScale(ratio(wanted.width, own.width), ratio(wanted.height, own.height));
  }
  Package::onEnter();
}

namespace {

// The shadow's picture is this wide.
constexpr float kShadowWidth = 100;
constexpr float kShadowScaleWithoutWidth = 0.1f;

}  // namespace

void ShadowDefaultState::onEnter() {
  target_ = blackboard()[Key::kTarget].getNodeValue();
  followed_ = animationOf(target_);
  if (followed_) follow();
  Package::onEnter();
}

void ShadowDefaultState::update(float dt) {
  if (!followed_) return onTransition();
  follow();
  Package::update(dt);
}

void ShadowDefaultState::onExit() {
  Package::onExit();
  // This bare pointer was found through target_, so it is cleared before that reference is let go.
  // With the key erased as well, the next entry needs a new target, or update() leaves at once.
  followed_ = nullptr;
  target_ = nullptr;
  blackboard().erase(Key::kTarget);
}

void ShadowDefaultState::follow() {
  owner().setViewScale(scaleUnder(*followed_));
  owner().setPosition(target_->getPosition());
}

// Multiplies a size taken from the target's width by a factor for its rise. With a width of 80, a
// screen 1000 high and a rise of 250, that is 0.8 * 0.75 = 0.6. From half a screen up the factor
// stays at 0.5.
float ShadowDefaultState::scaleUnder(const animationController& followed) const {
  const float width = followed.getViewSize().width;
  const float onTheGround = width > 0 ? std::max(width / kShadowWidth, 0.3f) : kShadowScaleWithoutWidth;
  const float rise = followed.getViewPositionY() - followed.getViewPosition_origin().y;
  return onTheGround * std::clamp(1 - rise / director().getVisibleSize().height, 0.5f, 1.f);
}

void ShadowDefaultState2::onEnter() {
  ShadowDefaultState::onEnter();
  if (!target_) return;
  const float width = target_->getContentSize().width;
  baseScale_ = width > 0 ? width / kShadowWidth : kShadowScaleWithoutWidth;
}

void ShadowDefaultState2::onExit() {
  ShadowDefaultState::onExit();
  owner().setViewScale(1);
}

// Uses the view's height itself, not its rise above the original position. On a screen 1000 high,
// a height of 200 gives 0.6 of the base scale, and from 350 up it stays at 0.3.
float ShadowDefaultState2::scaleUnder(const animationController& followed) const {
  const float height = followed.getViewPositionY();
  return baseScale_ * std::clamp(1 - 2 * height / director().getVisibleSize().height, 0.3f, 1.f);
}

void FollowGeneratorState::onEnter() {
  followed_ = blackboard()[Key::kTarget].getNodeValue();
  offset_ = blackboard()[Key::kOffset].getVec2Value();
}

void FollowGeneratorState::update(float dt) {
  // The reference held in followed_ keeps the node alive after it has left the scene, so it can
  // still be asked.
  if (!followed_ || !followed_->isRunning()) return onTransition();
  place(*followed_, offset_);
  State::update(dt);
}

void FollowGeneratorState::onExit() {
  State::onExit();
  followed_ = nullptr;
  blackboard().erase(Key::kTarget);
}

void FollowGeneratorState::place(const Node& followed, Vec2 offset) {
  owner().setPosition(followed.getPosition() + offset);
}

void FollowGeneratorState_PositionAndScaleDir::place(const Node& followed, Vec2 offset) {
  // The whole offset changes sign for a mirrored target: (30, 0) becomes (-30, 0). The depth is
  // worked out afterwards because it depends on the new position.
  FollowGeneratorState::place(followed, followed.getScaleX() > 0 ? offset : -offset);
  owner().setZOrder(Play::calculateZ(owner().getPositionY()));
}

}  // namespace zald::effectState
