/*
 * Keeps a star's hung-on effects and its spin across visits, and wraps each jelly action in a
 * start and a restore. A phase decorates its view on the first entry, then turns the returned part
 * from update. An action that throws a seed gets a starting point from findSeedStart, which may
 * find none, and passes it to throwSeed.
 */
#include "bosses/star_of_agly/star_states.h"

#include "enemies/teleport.h"

namespace AI::Actor::NS_StarOfAgly {

void SpinningPhase::onEnter() {
  setSpeedRate(1);
  owner().runAniOnce(ani::kIdle);
  if (!std::exchange(isDecorated_, true)) core_ = decorate();
  castShadow();
  Package::onEnter();
}

void SpinningPhase::update(float dt) {
  constexpr float kSecondsPerTurn = 8;
  spinTime_ += dt;
  // This is -45 degrees a second, so -90 after 2 seconds; the 8 seconds dropped below are one full
  // turn and cause no jump.
  if (core_) core_->setViewAngle(spinTime_ * (-360 / kSecondsPerTurn));
  if (spinTime_ > kSecondsPerTurn) spinTime_ -= kSecondsPerTurn;
  Package::update(dt);
}

zald::Effect* SpinningPhase::addPart(Node* parent, EffectId id, Vec2 position) {
  zald::Effect* part = parent ? zald::Effect::create(position, id) : nullptr;
  if (part) parent->addChild(part);
  return part;
}

zald::Effect* SpinningPhase::addEye(Node* parent, Vec2 position) {
  return addPart(addPart(parent, EffectId::kStarEye, position), EffectId::kStarIris, {});
}

void JellyAction::onEnter() {
  jelly_.start(owner());
  TimedBossAction::onEnter();
}

void JellyAction::onExit() {
  TimedBossAction::onExit();
  jelly_.restore();
}

std::optional<Vec2> JellyAction::findSeedStart() const {
  return freeSpotNear(owner().getBodyAreaCenter(), MoveType::kFlying);
}

void JellyAction::throwSeed(Vec2 from, Vec2 direction, const Filter& filter) const {
  constexpr float kDistance = 90;
  throwSummon(Projectile::kStarSeed, from, direction, kDistance, filter);
}

}  // namespace AI::Actor::NS_StarOfAgly
