/*
 * Moves bullets that drop from above or fly in an arc, and carries out the blast or summoning at
 * the landing point. Height belongs to the view alone, while the bullet's position stays on the
 * ground, where blasts and monsters are placed. Arc supplies height by elapsed time to both arc
 * states.
 */
#include "player/bullets/thrown_states.h"

#include "enemies/enemy.h"
#include "enemies/teleport.h"
#include "framework/effect.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "level/zone.h"
#include "platform/director.h"
#include "tables/item_info.h"

namespace AI::BulletEngine {

void SetupViewnodePosAndAddShadowEffectState::onEnter() {
  owner().runAniOnce(zald::ani::kAttack);
  owner().setViewPositionY(owner().getViewPosition_origin().y + director().getVisibleSize().height);
  addShadow(owner(), EffectId::kFallingShadow);
}

// A step that would reach or pass the resting height is replaced by a reset, so the view never
// sinks below it.
void ViewNodeFallingState::update(float dt) {
  const float y = owner().getViewPositionY() - dt * speed_;
  if (y > owner().getViewPosition_origin().y) return owner().setViewPositionY(y);
  owner().initViewPosition();
  onTransition();
}

// Start 30, peak 40 and one second to the peak give gravity 20, launch speed 20 and a flight of
// (20 + 40) / 20 = 3 seconds.
Arc::Arc(float startHeight, float peakHeight, float timeToPeak) : startHeight_(startHeight) {
  const float rise = peakHeight - startHeight;
  gravity_ = 2 * rise / (timeToPeak * timeToPeak);
  launchSpeed_ = std::sqrt(2 * gravity_ * rise);
  flightTime_ =
      (launchSpeed_ + std::sqrt(launchSpeed_ * launchSpeed_ + 2 * gravity_ * startHeight)) / gravity_;
  // A peak equal to the start, or a zero time to it, yields no finite flight. Zeroing all three
  // keeps heightAt at the start height and lets the flight end at once.
  if (!std::isfinite(flightTime_) || flightTime_ <= 0) flightTime_ = gravity_ = launchSpeed_ = 0;
}

float Arc::heightAt(float seconds) const {
  return startHeight_ + launchSpeed_ * seconds - gravity_ / 2 * seconds * seconds;
}

void MoveY_LikelyParabolaState::onEnter() {
  elapsed_ = 0;
  owner().runAniRepeat(zald::ani::kAttack);
  addShadow(owner(), EffectId::kFallingShadow);
  owner().setViewPositionY(arc_.heightAt(0));
  Package::onEnter();
}

void MoveY_LikelyParabolaState::update(float dt) {
  elapsed_ += dt;
  if (elapsed_ > arc_.flightTime()) return onTransition();
  owner().setViewPositionY(arc_.heightAt(elapsed_));
  Package::update(dt);
}

void MovePosition_LikelyParabolaState::onEnter() {
  start_ = owner().getPosition();
  direction_ = blackboard()[Key::kMoveDir].getVec2Value();
  distance_ = blackboard()[Key::kMoveDistance].getFloatValue();
  MoveY_LikelyParabolaState::onEnter();
}

void MovePosition_LikelyParabolaState::update(float dt) {
  elapsed_ += dt;
  // Leaving here also keeps a zero flight time out of the division below. The final placement uses
  // the full distance, so the landing point does not depend on frame length.
  if (elapsed_ >= arc_.flightTime() || distance_ <= 0) {
    placeAt(distance_);
    return onTransition();
  }
  placeAt(distance_ * elapsed_ / arc_.flightTime());
  owner().setViewPositionY(arc_.heightAt(elapsed_));
  // Goes past the parent's update, which would add dt to elapsed_ a second time.
  Package::update(dt);
}

void MovePosition_LikelyParabolaState::placeAt(float distance) {
  owner().setPosition(start_ + direction_ * distance);
  owner().setZOrder(Play::calculateZ(owner().getPositionY()));
}

void ExplosionState::update(float) {
  beforeBlast();
  Bullet::fire({.projectile = blast_,
                .generator = &owner(),
                .position = owner().getPosition(),
                .filter = Filters::kBombExplosion,
                .layer = common::playLayerIdx::kBottom});
  afterBlast();
  onTransition();
}

void ExplosionState::afterBlast() const { playFX(Sound::fx_Damaged_Boss_01); }

void SummonState::update(float) {
  if (!monsters_.empty() && Play::getPlayZone()) summon();
  onTransition();
}

void SummonState::summon() const {
  const Vec2 landing = owner().getPosition();
  const std::optional<Vec2> spot = freeSpotNear(landing, MoveType::kFlying);
  // Smoke appears even when no free spot is found, at the landing point, but then no monster
  // follows.
  Play::addChildToPlayZone(zald::Effect::create(spot.value_or(landing), EffectId::kSummonSmoke));
  if (!spot) return;

  Enemy* enemy = Enemy::create(common::FreshRandom().pick(monsters_), common::ItemIdx::kNone, *spot);
  if (!enemy) return;
  Play::addChildToPlayZone(enemy);
  Play::sendToZone(Message::ENEMY_ADDED);
  playFX(Sound::fx_Damaged_Boss_01);
}

}  // namespace AI::BulletEngine
