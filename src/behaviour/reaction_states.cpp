/*
 * Runs the reactions of nodes to hits, from the shove and the flash to the end of an enemy's life.
 * Hits arrive as events that restart a push or change a timer, while update() steers and decides
 * when to leave. The dying states all go through endLife() before their transition. Two small
 * engines put one such reaction behind an idle state, which a DAMAGED event leaves.
 */
#include "behaviour/reaction_states.h"

#include "enemies/enemy.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "framework/sound.h"

namespace ani = zald::ani;

namespace AI::ActorState {
namespace {

enum class Cry { kNone, kLoud };

// A removed node gets one last update, in which it must not die again. The loot is asked for before the
// removal, since it has to drop first.
void endLife(zald::Actor& owner, Cry cry) {
  if (owner.isMarkedDead()) return;
  if (cry == Cry::kLoud) {
    playFX(Sound::fx_DieBoss_01);
    playFX(Sound::fx_DieBoss_02);
  }
  Play::addChildToPlayZone(zald::Effect::create(owner.getPosition(), EffectId::kExplosion));
  if (auto* enemy = dynamic_cast<Enemy*>(&owner)) enemy->requestDropItem();
  owner.dead();
  Play::sendToZone(Message::ENEMY_REMOVED);
}

}  // namespace

void Push::start(const Node& pushed, const Node* attacker, float speed) {
  elapsed_ = 0;
  // The difference points from the attacker to the pushed node: with the attacker at (0, 0), the
  // node at (30, 40) and a speed of 300, the push is (180, 240).
  if (attacker) velocity_ = (pushed.getPosition() - attacker->getPosition()).normalized() * speed;
}

float Push::advance(float dt) {
  constexpr float kPushSeconds = 0.1f;
  elapsed_ += dt;
  // From here on apply() steers towards zero, which is the braking. A later start() without an
  // attacker then finds no velocity left to reuse.
  if (elapsed_ > kPushSeconds) velocity_ = {};
  return elapsed_;
}

void KnockbackState::reset(const zald::ValuePtr& attacker) {
  push_.start(owner(), zald::valueOf(attacker).getNodeValue(), speed_);
}

void KnockbackState::update(float dt) {
  constexpr float kSeconds = 0.5f;
  // Each hit sets the time back to 0, so the stay ends 0.5 seconds after the last one: 0.1 of
  // shove, the rest braking.
  if (push_.advance(dt) > kSeconds) return onTransition();
  push_.apply(owner(), dt);
  State::update(dt);
}

void KnockbackState::onEvent(const FSM::Event& event) {
  if (event.message == Message::DAMAGED) reset(event.value1);
  State::onEvent(event);
}

void AniWithKnockbackWithState::onEnter() {
  owner().clearLinearVelocity();
  reset(value1());
}

// The animation's callback only sets a flag, which update() acts on; a new hit clears the flag and
// starts animation and push again.
void AniWithKnockbackWithState::reset(const zald::ValuePtr& attacker) {
  animationEnded_ = false;
  owner().runAniCallback(ani::kDamaged, [this] { aniEnd(); });
  push_.start(owner(), zald::valueOf(attacker).getNodeValue(), speed_);
}

void AniWithKnockbackWithState::update(float dt) {
  push_.advance(dt);
  push_.apply(owner(), dt);
  if (animationEnded_) return finish();
  State::update(dt);
}

void AniWithKnockbackWithState::onExit() {
  State::onExit();
  owner().stopAni();
}

void AniWithKnockbackWithState::onEvent(const FSM::Event& event) {
  if (event.message == Message::DAMAGED) reset(event.value1);
  State::onEvent(event);
}

void AniWithKnockbackState_ReactionLimit::onEnter() {
  // The count must be cleared first, because the base calls reset(). Still at its limit from an
  // earlier stay, it would block that call, and animationEnded_, left true, would end the stay at
  // the first update.
  count_ = 0;
  AniWithKnockbackWithState::onEnter();
}

void AniWithKnockbackState_ReactionLimit::reset(const zald::ValuePtr& attacker) {
  // Entering uses up one reaction: with a limit of 1, hits during the stay restart nothing.
  if (count_ >= limit_) return;
  ++count_;
  AniWithKnockbackWithState::reset(attacker);
}

VibrationAndExplosionState::VibrationAndExplosionState(const Vibration& vibration)
    : duration_(vibration.duration),
      explosion_(vibration.explosionInterval),
      sound_(vibration.soundInterval) {}

void VibrationAndExplosionState::onEnter() {
  owner().runAniOnce(ani::kDying);
  owner().setActiveB2Body(false);
  elapsed_ = 0;
  shake_.restart();
  explosion_.prime();
  sound_.prime();
  shakesLeft_ = false;
  Package::onEnter();
}

void VibrationAndExplosionState::update(float dt) {
  constexpr float kShake = 5;

  elapsed_ += dt;
  if (elapsed_ >= duration_) return finish();
  if (shake_.tick(dt)) {
    // Taken from the original position, not the current one, so the shaking cannot drift: x goes
    // to 5 right of it, then 5 left, and so on.
    owner().setViewPositionX(owner().getViewPosition_origin().x + (shakesLeft_ ? -kShake : kShake));
    shakesLeft_ = !shakesLeft_;
  }
  if (explosion_.tick(dt)) scatterExplosion();
  if (sound_.tick(dt)) playFX(Sound::fx_Damaged_Boss_01);
  Package::update(dt);
}

void VibrationAndExplosionState::scatterExplosion() {
  const Size view = owner().getViewSize();
  common::FreshRandom random;
  // A view of 80 by 100 gives x from -40 to 40 and y from 0 to 100, measured from the owner's
  // position.
  const Vec2 offset{random.nextFloat(-view.width / 2, view.width / 2), random.nextFloat(0, view.height)};
  Play::addChildToPlayLayer(zald::Effect::create(owner().getPosition() + offset, EffectId::kExplosion),
                            common::playLayerIdx::kTop);
}

void VibrationAndExplosionState::onExit() {
  Package::onExit();
  owner().initViewPosition();
}

void DyingWithVibrationAndExplosionState::finish() {
  endLife(owner(), Cry::kLoud);
  onTransition();
}

void DyingWithAniAndKnockbackState::finish() {
  endLife(owner(), Cry::kNone);
  onTransition();
}

void DyingWithAnimationState::onEnter() {
  // The life ends inside this callback, not in an update as in the knock-back version.
  owner().runAniCallback(ani::kDying, [this] { aniEnd(); });
  owner().setActiveB2Body(false);
  Package::onEnter();
}

void DyingWithAnimationState::aniEnd() {
  endLife(owner(), Cry::kNone);
  onTransition();
}

void DyingWithAnimationState::onExit() {
  Package::onExit();
  owner().stopAni();
}

void DyingState::update(float) {
  endLife(owner(), Cry::kLoud);
  onTransition();
}

}  // namespace AI::ActorState

namespace AI::Actor {
namespace {

class blinkState : public FSM::StateOf<zald::Actor> {
  static constexpr float kSeconds = 0.1f;

  void onEnter() override {
    addToColor(255);
    elapsed_ = 0;
  }

  void update(float dt) override {
    elapsed_ += dt;
    if (elapsed_ > kSeconds) return onTransition();
    State::update(dt);
  }

  // A hit during the flash ends it, so that a hail of hits flickers instead of staying white.
  void onEvent(const FSM::Event& event) override {
    // Leaving takes more than kSeconds, so the flash still lasts until the next update adds its
    // time.
    if (event.message == Message::DAMAGED) elapsed_ = kSeconds;
    State::onEvent(event);
  }

  void onExit() override {
    State::onExit();
    addToColor(0);
  }

  // Without the shader the colour would multiply, and the end of the flash would leave the picture black.
  void addToColor(float amount) const {
    const Sprite* view = owner().getView();
    if (view && view->hasShader()) owner().setViewColor(amount, amount, amount, amount);
  }

  float elapsed_ = 0;
};

void reactToHits(FSM::Package& root, FSM::State* reaction) {
  // Must keep the order of the addState() calls, since transitions name their child by number.
  enum Child { kIdle, kReaction };
  root.addState(new FSM::State, true)->addEventTransition(kReaction, Message::DAMAGED);
  root.addState(reaction)->addNormalTransition(kIdle);
}

}  // namespace

attackedBlink::attackedBlink(zald::Actor& owner) : Engine(&owner) { reactToHits(root(), new blinkState); }

damagedKnockback::damagedKnockback(zaldB2Node& owner) : Engine(&owner) {
  blackboard().addNodeValue(Key::kAttackTarget, nullptr);
  reactToHits(root(), new ActorState::KnockbackState);
}

}  // namespace AI::Actor
