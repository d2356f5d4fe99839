/*
 * Steers the head of the boss and leaves the trail that its body follows. A move sets its first
 * heading in start(), and each update lets navigate() settle it again before the owner is steered
 * along it. The heading is kept on the blackboard and not in the move, so the next move carries on
 * from where the last one pointed.
 */
#include "bosses/hungry_eyes/head_moves.h"

#include <algorithm>

#include "bosses/ray_bounce.h"
#include "framework/random.h"

namespace AI::Actor::NS_HungryEyes {
namespace {

using common::ZaldMath;

// The nearest of the eight directions; a straight one gives way to the diagonal counter-clockwise of it.
Vec2 snappedToDiagonal(Vec2 heading) {
  constexpr int kEighth = 45;
  // Degrees run counter-clockwise from straight up. A heading of (1, 0) gives 90, then 270; (270 +
  // 22) / 45 is 6, which is even, so it becomes 7 eighths, or 315 degrees: up and to the right.
  // The clamp keeps a rounding excess from making acos return NaN.
  int degrees =
      static_cast<int>(ZaldMath::convertRadianToDegree(std::acos(std::clamp(heading.y, -1.f, 1.f))));
  if (heading.x > 0) degrees = 360 - degrees;
  int eighths = (degrees + kEighth / 2) / kEighth;
  if (eighths % 2 == 0) ++eighths;
  return turned({0, 1}, eighths * kEighth);
}

}  // namespace

void HeadMove::onEnter() {
  setSpeedRate(speedRate_);
  start();
  Package::onEnter();
}

void HeadMove::update(float dt) {
  navigate(dt);
  owner().steer(heading() * owner().moveSpeed, owner().acceleration, dt);
  Package::update(dt);
}

void HeadMove::onExit() {
  Package::onExit();
  setSpeedRate(1);
}

void HeadMove::turnTo(Vec2 heading) {
  blackboard().set(Key::kMoveDir, toB2(heading));
  // The turn is itself a path point, so the wait for the next timed one starts afresh.
  pathClock_.restart();
  sendPathPoint();
}

void HeadMove::flyStraight(float dt) {
  if (pathClock_.tick(dt)) sendPathPoint();
}

bool HeadMove::bounce() {
  const std::optional<Vec2> bounced = bounceAhead(owner(), heading());
  if (bounced) turnTo(*bounced);
  return bounced.has_value();
}

void HeadMove::sendPathPoint() const { tell(kBack, Message::PARTS_PATH_INFO, owner().getBodyAreaCenter()); }

void MoveWithNoisePhase::start() {
  turnTo(heading());
  drawTurnInterval();
  turnsLeft_ = ZaldMath::getRandom_Bool();
  turns_ = 0;
}

void MoveWithNoisePhase::navigate(float dt) {
  constexpr int kTurnsToASide = 4;
  // A bounce counts as the turn of this update and puts the next random one off.
  if (bounce()) return turnClock_.restart();
  if (!turnClock_.tick(dt)) return flyStraight(dt);

  drawTurnInterval();
  float degrees = 0;
  if (++turns_ == kTurnsToASide) {
    turns_ = 0;
    turnsLeft_ = !turnsLeft_;
    // The fourth turn adds both draws, 65 to 130 degrees in all, towards the new side; the three
    // after it stay on that side with 20 to 40 each.
    degrees = ZaldMath::getRandom_Float(45, 90);
  }
  degrees += ZaldMath::getRandom_Float(20, 40);
  turnTo(turned(heading(), turnsLeft_ ? degrees : -degrees).normalized());
}

void MoveWithNoisePhase::drawTurnInterval() { turnClock_ = Interval(ZaldMath::getRandom_Float(0.1f, 1)); }

void MoveNormalPhase::start() { turnTo(snappedToDiagonal(heading())); }

void MoveNormalPhase::navigate(float dt) {
  if (!bounce()) flyStraight(dt);
}

void MoveToPlayerState::start() {
  aimClock_.restart();
  isLocked_ = false;
  aim();
  playFX(Sound::fx_EnemyFire_02);
}

void MoveToPlayerState::navigate(float dt) {
  if (!isLocked_) {
    aim();
    isLocked_ = aimClock_.tick(dt);
  }
  // Tested after aiming, so a wall between the head and its target ends the homing too. While
  // homing, aim() sends a path point in each update, so flyStraight() is needed only once the
  // course is locked.
  if (bounce()) {
    isLocked_ = true;
  } else if (isLocked_) {
    flyStraight(dt);
  }
}

void MoveToPlayerState::aim() {
  const Vec2 line = target() ? toTargetFromBody() : Vec2{1, 0};
  // A target exactly at the body's centre gives a zero line, which has no direction to normalize,
  // so the old heading stays.
  turnTo(line == Vec2{} ? heading() : line.normalized());
}

FireLikelyCircleState::FireLikelyCircleState(int bulletCount, int projectile, float speedRate)
    : bulletCount_(bulletCount), projectile_(projectile) {
  // update() below does not pass time on to this child, which matters for what it does on entry:
  // it sets the speed and snaps the heading.
  addState(new MoveNormalPhase(speedRate), true);
}

void FireLikelyCircleState::update(float) {
  fireRing(projectile_, bulletCount_);
  tell(kBack, Message::PARTS_FIRE_REQUEST, bulletCount_);
  playFX(Sound::fx_EnemyFire_02);
  onTransition();
}

}  // namespace AI::Actor::NS_HungryEyes
