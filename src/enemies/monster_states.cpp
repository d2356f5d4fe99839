/*
 * Supplies the parts from which behaviours are put together: rules for choosing a target, measures
 * to it, ways to shoot, and ready-made states and phases. The target links them: event handlers
 * set it, while measuring, facing and fleeing read it anew at each call and, apart from fleeing,
 * test it for null first. The states do their own work around the Package methods, and an update
 * that makes a transition returns at once, so the state's children are not updated after it.
 */
#include "enemies/monster_states.h"

#include "framework/game_object_manager.h"
#include "framework/random.h"

namespace AI {

Vec2 turned(Vec2 vector, float degrees) {
  return vector.rotated(common::ZaldMath::convertDegreeToRadian(degrees));
}

// Uses the caller's own value of pi, which FleeState takes from its pi_.
Vec2 turned(Vec2 vector, float degrees, float pi) { return vector.rotated(degrees * pi / 180); }

void MonsterPackage::noticeTarget(const FSM::Event& event) const {
  if (event.message == Message::TARGET_FOUND && event.node()) setTarget(event.node());
}

// Unlike noticeTarget(), this accepts a find without a node, which clears the target.
void MonsterPackage::takeTarget(const FSM::Event& event) const {
  if (event.message == Message::TARGET_FOUND) setTarget(event.node());
}

void MonsterPackage::blameHero(const FSM::Event& event) const {
  if (event.message == Message::DAMAGED && Play::getPlayerNode()) setTarget(Play::getPlayerNode());
}

Vec2 MonsterPackage::toTarget() const {
  return target() ? target()->getPosition() - owner().getPosition() : Vec2{};
}

Vec2 MonsterPackage::toTargetCenter() const {
  return target() ? bodyCenterOf(*target()) - owner().getBodyAreaCenter() : Vec2{};
}

// Measures from the middle of the owner's body to the target's position, not to its middle. With
// the body's centre at (0, 20) and the target's position at (30, 20) the result is (30, 0).
Vec2 MonsterPackage::toTargetFromBody() const {
  return target() ? target()->getPosition() - owner().getBodyAreaCenter() : Vec2{};
}

// Without a target the vector is zero, which would read as a target within reach; infinity makes
// every test for nearness fail instead.
float MonsterPackage::distanceToTarget() const { return target() ? toTarget().length() : INFINITY; }

float MonsterPackage::distanceToTargetCenter() const {
  return target() ? toTargetCenter().length() : INFINITY;
}

float MonsterPackage::distanceToTargetFromBody() const {
  return target() ? toTargetFromBody().length() : INFINITY;
}

void MonsterPackage::faceTarget() const {
  if (target()) face(&owner(), owner().getPositionX(), target()->getPositionX());
}

Bullet* MonsterPackage::fire(Shot shot) const {
  // The shot is a copy, so the caller's own stays unchanged, and any generator it named is
  // replaced by the owner.
  shot.generator = &owner();
  return Bullet::fire(shot);
}

// The offset gives both the place and the direction: (10, 0) around (50, 50) starts at (60, 50)
// and flies right.
void MonsterPackage::fireOutwards(int projectile, Vec2 origin, Vec2 offset) const {
  fire({.projectile = projectile, .position = origin + offset, .direction = offset});
}

Bullet* MonsterPackage::strikeAt(int projectile, Vec2 position) const {
  return fire({.projectile = projectile, .position = position, .filter = Filters::kEnemyBullet});
}

void MonsterPackage::lob(int projectile, Vec2 direction, float distance) const {
  fire({.projectile = projectile,
        .position = owner().getPosition(),
        .direction = direction,
        .distance = distance,
        .filter = Filters::kEnemyBullet});
}

zald::Effect* MonsterPackage::attachEffect(EffectId id, Vec2 offset) const {
  constexpr int kInFront = 10;
  zald::Effect* effect = zald::Effect::create(offset, id, &owner());
  addChild(effect, kInFront);
  return effect;
}

void MonsterPackage::castShadow() const {
  const Vec2 offset = owner().getInfo().bodyRect.origin;
  Play::addChildToBottomLayer(
      zald::Effect::create(owner().getPosition(), EffectId::kFlyerShadow, &owner(), offset));
}

FSM::State* repeatFrom(int sibling, int times) {
  auto* counter = new CommonPackage::OnEnterCounter(times);
  counter->addNormalTransition(sibling);
  return counter;
}

FSM::State* addDying(FSM::Package& parent, const ActorState::Vibration& vibration) {
  auto* dying = parent.addState(braking(new ActorState::DyingWithVibrationAndExplosionState(vibration)));
  dying->addNormalTransition(FSM::kLeave);
  return dying;
}

void SleepState::onEnter() {
  // Playing once takes precedence if both options are set.
  if (options_.playsOnce) {
    owner().runAniOnce(options_.loop);
  } else if (options_.keepsLoopRunning) {
    owner().keepAniRepeating(options_.loop);
  } else {
    owner().runAniRepeat(options_.loop);
  }
  Package::onEnter();
}

void SleepState::onEvent(const FSM::Event& event) {
  // A find without a node has three outcomes. kUnheard drops it before Package::onEvent(), so it
  // cannot cause a transition; kClearsTarget empties the target and passes the event on; otherwise
  // the old target stays and the event is still passed on.
  if (event.message == Message::TARGET_FOUND && !event.node()) {
    if (options_.emptyFind == EmptyFind::kUnheard) return;
    if (options_.emptyFind == EmptyFind::kClearsTarget) setTarget(nullptr);
  }
  noticeTarget(event);
  if (options_.hitTargetsHero) blameHero(event);
  // Comes after the target has been set, so that a state entered through this event already finds
  // it.
  Package::onEvent(event);
}

void TargetPhase::update(float dt) {
  if (!isTargetInScene()) return onTransition();
  Package::update(dt);
}

TargetPhase* addSleepAndBattle(FSM::Package& parent, SleepState* sleep, TargetPhase* battle) {
  // Both are added before the transitions are made, as those need the index that each has within
  // the parent.
  parent.addState(sleep, true);
  parent.addState(battle);
  sleep->addEventTransition(battle->index(), Message::TARGET_FOUND);
  battle->addNormalTransition(sleep->index());
  return battle;
}

void SequencePhase::update(float dt) {
  if (!currentChild()) return onTransition();
  Package::update(dt);
}

void ApproachState::onEnter() {
  owner().keepAniRepeating(loop_);
  Package::onEnter();
}

void ApproachState::update(float dt) {
  if (isInRange()) return onTransition();
  Package::update(dt);
}

void ApproachState::onExit() {
  Package::onExit();
  // Stops the owner, who would otherwise drift on at the speed of the approach.
  owner().clearLinearVelocity();
}

void ShoveState::onEnter() {
  owner().clearLinearVelocity();
  KnockbackState::onEnter();
}

void FleeState::onEnter() {
  const Vec2 away = -toTarget().normalized() * (owner().moveSpeed * speedRate_);
  // Drawn once per entry and then kept. A turn of at most 90 degrees never leads towards the
  // target: at 60 degrees half of the speed still points straight away from it.
  velocity_ = turned(away, common::FreshRandom().nextFloat(-90, 90), pi_);
  Package::onEnter();
}

void FleeState::update(float dt) {
  owner().steer(velocity_, gain_, dt);
  Package::update(dt);
}

}  // namespace AI
