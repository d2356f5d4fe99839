/*
 * Gives fliers their shared motion as a parent phase with two clocks, one for dash and hover, one
 * for the side of the curve. The phase steers before it updates its child, so the curve mixes with
 * whatever that child does. The sleep and move states are meant to run inside it.
 */
#include "enemies/flier.h"

#include "framework/random.h"

namespace AI {
using common::ZaldMath;

float Flight::Seconds::draw() const { return min == max ? min : ZaldMath::getRandom_Float(min, max); }

FlierPhase::FlierPhase(const Flight& flight) : flight_(flight), weaveAngle_(flight.weaveAngle) {}

// The first stretch is a dash with a length of its own, and the side of the first curve is drawn
// by lot.
void FlierPhase::onEnter() {
  isHovering_ = false;
  stretch_ = Interval(flight_.firstDash.draw());
  weaveAngle_ = ZaldMath::getRandom_Bool() ? flight_.weaveAngle : -flight_.weaveAngle;
  castShadow();
  faceAtRandom(&owner());
  weave_.seconds = flight_.weave.draw();
  Package::onEnter();
}

void FlierPhase::update(float dt) {
  advanceFlight(dt);
  Package::update(dt);
}

void FlierPhase::advanceFlight(float dt) {
  if (stretch_.tick(dt)) {
    isHovering_ = !isHovering_;
    setSpeedRate(isHovering_ ? flight_.hoverSpeedRate : 1);
    // The clock has just run out, so this length is for the stretch that begins now.
    stretch_.seconds = (isHovering_ ? flight_.hover : flight_.dash).draw();
  }

  // This pull adds to that of the chase. On a path round an obstacle it would only lead into the walls.
  if (!blackboard()[Key::kUseAStar].getBoolValue()) {
    const Vec2 heading = turned(owner().getLinearVelocity(), weaveAngle_, kShortPi);
    owner().steer(heading.normalized() * owner().moveSpeed, owner().acceleration, dt);
  }

  if (weave_.tick(dt)) {
    weave_.seconds = flight_.weave.draw();
    weaveAngle_ = -weaveAngle_;
  }
}

// The knock-back is nested in here, so a hit while asleep leads back to rest and not into the
// chase.
FlierSleep::FlierSleep() : SleepState({.emptyFind = EmptyFind::kClearsTarget}) {
  enum Child { kRest, kKnockback };

  auto* rest = addState(new Player::SlowDownAndStopPackage, true);
  auto* knockback = addState(new ActorState::KnockbackState);

  rest->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kRest);
}

void FlierMove::onEnter() {
  owner().keepAniRepeating(ani::kIdle);
  Package::onEnter();
}

void FlierMove::update(float dt) {
  faceTarget();
  Package::update(dt);
}

void FlierMove::onExit() {
  Package::onExit();
  owner().clearLinearVelocity();
}

}  // namespace AI
