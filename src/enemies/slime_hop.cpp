/*
 * Supplies the parts that slime engines build their hops from. A direction is written to the
 * parent's local values before the hop, and the later parts read it from there, so parts that
 * belong together need the same parent.
 */
#include "enemies/slime_hop.h"

#include "framework/random.h"

namespace AI::Slime {

Vec2 unitVector(Direction direction) {
  switch (direction) {
    case Direction::kDown: return {0, -1};
    case Direction::kLeft: return {-1, 0};
    case Direction::kRight: return {1, 0};
    case Direction::kUp: return {0, 1};
  }
  return {};
}

// Both bounds can come up, so 0 to 3 covers the four directions. It relies on their values running
// from zero without gaps.
Direction anyDirection() { return static_cast<Direction>(common::ZaldMath::getRandom_Int(0, 3)); }

Direction HopPart::direction() const {
  return static_cast<Direction>(parent()->localValues()[Key::kDir].getIntValue());
}

void HopPart::setDirection(Direction direction) const {
  parent()->localValues().replace(Key::kDir, direction);
}

void HopPart::faceDirection() const {
  if (const float x = unitVector(direction()).x; x != 0) setMirrored(&owner(), x > 0);
}

void idleState::onEnter() {
  owner().keepAniRepeating(ani::kIdle);
  Package::onEnter();
}

void moveState::onEnter() {
  constexpr float kFallbackSpeed = 50;
  animate();
  const float speed = owner().moveSpeed * speedRate_;
  // A speed of zero or less falls back to 50, so the slime still moves. A move speed of 80 at rate
  // 2 gives 160.
  velocity_ = unitVector(direction()) * (speed > 0 ? speed : kFallbackSpeed);
}

void moveState::update(float dt) {
  owner().steer(velocity_, kMoverGain, dt);
  Package::update(dt);
}

void moveState::onExit() {
  Package::onExit();
  owner().clearLinearVelocity();
}

}  // namespace AI::Slime
