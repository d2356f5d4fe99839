#include "enemies/monster_states.h"

#include "framework/game_object_manager.h"
#include "framework/random.h"

namespace AI {

Vec2 MonsterPackage::toTarget() const {
  return target() ? target()->getPosition() - owner().getPosition() : Vec2{};
}

Vec2 MonsterPackage::toTargetCenter() const {
  return target() ? bodyCenterOf(*target()) - owner().getBodyAreaCenter() : Vec2{};
}

float MonsterPackage::distanceToTarget() const { return target() ? toTarget().length() : INFINITY; }

float MonsterPackage::distanceToTargetCenter() const {
  return target() ? toTargetCenter().length() : INFINITY;
}

void MonsterPackage::faceTarget() const {
  if (target()) face(&owner(), owner().getPositionX(), target()->getPositionX());
}

void MonsterPackage::faceViewToTarget() const {
  if (target()) face(owner().getView(), owner().getPositionX(), target()->getPositionX());
}

Bullet* MonsterPackage::fire(Shot shot) const {
  shot.generator = &owner();
  return Bullet::fire(shot);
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

FSM::State* addDying(FSM::Package& parent, const ActorState::Vibration& vibration) {
  auto* dying = parent.addState(braking(new ActorState::DyingWithVibrationAndExplosionState(vibration)));
  dying->addNormalTransition(FSM::kLeave);
  return dying;
}

void SleepState::onEnter() {
  owner().runAniRepeat(options_.loop);
  Package::onEnter();
}

void SleepState::onEvent(const FSM::Event& event) {
  if (event.message == Message::TARGET_FOUND) {
    if (!event.node()) return;
    setTarget(event.node());
  }
  if (event.message == Message::DAMAGED && options_.hitTargetsHero) setTarget(Play::getPlayerNode());
  Package::onEvent(event);
}

void TargetPhase::update(float dt) {
  if (!isTargetInScene()) return onTransition();
  Package::update(dt);
}

TargetPhase* addSleepAndBattle(FSM::Package& parent, SleepState* sleep) {
  parent.addState(sleep, true);
  auto* battle = parent.addState(new TargetPhase);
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
  owner().clearLinearVelocity();
}

void FleeState::onEnter() {
  const float swerve = common::ZaldMath::convertDegreeToRadian(common::FreshRandom().nextFloat(-90, 90));
  velocity_ = (-toTarget().normalized() * (owner().moveSpeed * speedRate_)).rotated(swerve);
  Package::onEnter();
}

void FleeState::update(float dt) {
  owner().steer(velocity_, gain_, dt);
  Package::update(dt);
}

}  // namespace AI
