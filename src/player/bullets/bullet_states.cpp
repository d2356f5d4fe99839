/*
 * Moves, shows and ends bullets as states of their engines. States that act once do their work on
 * entry, while those that wait test their condition in update and leave by onTransition. Values
 * that belong to one firing, such as the generator and the count of stays, come from the
 * blackboard, where Type01::arm puts them.
 */
#include "player/bullets/bullet_states.h"

#include "framework/effect.h"
#include "level/game_camera.h"

namespace AI::BulletEngine {

void RotateView::onEnter() {
  owner().runAniRepeat(animation_);
  Package::onEnter();
}

void RotateView::update(float dt) {
  constexpr float kDegreesPerSecond = -720;
  elapsed_ += dt;
  owner().setViewAngle(elapsed_ * kDegreesPerSecond);
  // One second is two whole turns, so taking it off leaves the angle as it was and keeps elapsed_
  // small. At 0.25 the view stands at -180 degrees.
  if (elapsed_ > 1) elapsed_ -= 1;
  Package::update(dt);
}

void startAttackAreaState::onEnter() {
  owner().setActiveB2Body(true);
  Package::onEnter();
}

void CameraShakeOnce_forBulletAI::update(float dt) {
  if (!std::exchange(shaken_, true)) shakeCamera();
  State::update(dt);
}

void BulletDestroyWithAnimation::onEnter() {
  owner().setActiveB2Body(false);
  owner().runAniCallback(zald::ani::kDying, [this] { owner().dead(); });
}

void BulletDestroyWithAnimation::onExit() {
  State::onExit();
  owner().stopAni();
}

void EffectPlayAndEndCheck::onEnter() {
  effect_ = zald::Effect::create(owner().getPosition(), id_);
  Play::addChildToBottomLayer(effect_);
}

void EffectPlayAndEndCheck::update(float dt) {
  effect_ && effect_->isRunning() ? State::update(dt) : effectEnd();
}

void EffectPlayAndEndCheck::onExit() {
  State::onExit();
  effect_ = nullptr;
}

void OnEnterCheckState::onEnter() {
  blackboard().set(Key::kCount, blackboard()[Key::kCount].getIntValue() + 1);
}

void OnEnterCheckState::update(float) {
  // With a limit of 3, the first two stays take transition 0 and the third takes 1.
  onTransition(blackboard()[Key::kCount].getIntValue() < limit_ ? 0 : 1);
}

void followGenerator::onEnter() {
  generator_ = dynamic_cast<zaldB2Node*>(blackboard()[Key::kGenerator].getNodeValue());
  offset_ = blackboard()[Key::kOffsetToParent].getVec2Value();
  if (generator_) owner().setActiveB2Body(generator_->isActiveB2Body());
  Package::onEnter();
}

void followGenerator::update(float dt) {
  if (!generator_ || generator_->isDead()) {
    onTransition();
    // With nowhere to go, its children carry on from the last place.
    if (parent()->currentChild() != this) return;
  } else if (generator_->isRunning()) {
    follow();
  }
  Package::update(dt);
}

// With the body on, the bullet is placed through Box2D and kept awake, because two sleeping bodies
// get no contact updates there. With it off, the node is moved instead.
void followGenerator::follow() {
  const bool solid = generator_->isActiveB2Body();
  owner().setActiveB2Body(solid);
  if (solid) {
    owner().setB2Position(generator_->getB2Position() + offset_);
    owner().setAwakeB2Body(true);
  } else {
    owner().setPosition(generator_->getPosition() + offset_);
  }
}

void followGenerator::onExit() {
  Package::onExit();
  generator_ = nullptr;
  blackboard().erase(Key::kGenerator);
  blackboard().erase(Key::kOffsetToParent);
}

void shakeCamera() {
  if (gameCamera* camera = Play::getGameCamera()) camera->send(Message::CAMERA_SHAKE_ONCE);
}

void addShadow(Bullet& bullet, EffectId shadow) {
  Play::addChildToBottomLayer(zald::Effect::create(bullet.getPosition(), shadow, &bullet));
}

}  // namespace AI::BulletEngine
