/*
 * Carries out small building blocks for behaviour trees: playing an animation, waiting for a
 * distance or a time, counting stays, switching music and braking. Most do their setup in onEnter,
 * then test in update whether to leave. A package that leaves returns at once and skips the base
 * update.
 */
#include "behaviour/common_packages.h"

#include "framework/animation_controller.h"
#include "framework/sound.h"
#include "level/region.h"
#include "platform/director.h"

namespace AI::CommonPackage {
namespace {

// Gives null for kNone, so a package without an animation leaves the controller alone.
zald::animationController* playerOf(Node* owner, zald::ani::eIdx animation) {
  return animation != zald::ani::kNone ? zald::animationOf(owner) : nullptr;
}

// Does nothing when the running scene is not a region.
void switchMusic(Music music) {
  if (auto* region = dynamic_cast<Region*>(director().getRunningScene())) region->bgmSwitch(music);
}

}  // namespace

void Animation::setup(zald::ani::eIdx animation, bool repeat) {
  animation_ = animation;
  repeat_ = repeat;
}

void Animation::onEnter() {
  if (auto* player = playerOf(getOwner(), animation_)) {
    repeat_ ? player->runAniRepeat(animation_) : player->runAniOnce(animation_);
  }
  Package::onEnter();
}

void Animation::onExit() {
  Package::onExit();
  if (auto* player = playerOf(getOwner(), animation_)) player->stopAni();
}

// The package leaves from the callback at the animation's end. With no animation or no controller
// there is no callback, and it stays until something else ends it.
void AnimationOnce::onEnter() {
  if (auto* player = playerOf(getOwner(), animation_))
    player->runAniCallback(animation_, [this] { aniEnd(); });
  Package::onEnter();
}

void AnimationOnce::onExit() {
  Package::onExit();
  if (auto* player = playerOf(getOwner(), animation_)) player->stopAni();
}

void B2DistanceCheck::onEnter() {
  start_ = owner().getB2Position();
  // The value itself is held and its number read on every update, so a change to a shared one
  // counts during the stay.
  distance_ = localValues().get(Key::kArg);
  Package::onEnter();
}

void B2DistanceCheck::update(float dt) {
  if (zald::valueOf(distance_).getFloatValue() < start_.distance(owner().getB2Position()))
    return onTransition();
  Package::update(dt);
}

void TimeCheck::onEnter() {
  elapsed_ = 0;
  seconds_ = localValues().get(Key::kArg);
  Package::onEnter();
}

void TimeCheck::update(float dt) {
  elapsed_ += dt;
  // The limit has to be passed, not just reached.
  if (zald::valueOf(seconds_).getFloatValue() < elapsed_) return onTransition();
  Package::update(dt);
}

void OnEnterCounter::onEnter() {
  ++count_;
  Package::onEnter();
}

// The count outlasts a stay. With a limit of 3, the first two stays leave by transition 0; the
// third sets the count back and leaves by 1.
void OnEnterCounter::update(float) {
  if (count_ < limit_) return onTransition(0);
  count_ = 0;
  onTransition(1);
}

void BossBattleReadyBGM::onEnter() {
  musicStarted_ = false;
  Package::onEnter();
}

// Not on entering: the zone switch sets the room's own music after its nodes have entered.
void BossBattleReadyBGM::update(float dt) {
  // The exchange makes the switch happen once a stay.
  if (!std::exchange(musicStarted_, true)) switchMusic(Music::kBattle);
  Package::update(dt);
}

void BossBattleBGM::onEnter() {
  switchMusic(Music::kBossBattle);
  Package::onEnter();
}

void BossBattleBGM::onExit() {
  Package::onExit();
  switchMusic(Music::kStop);
}

}  // namespace AI::CommonPackage

void AI::Player::SlowDownAndStopPackage::update(float dt) {
  // A body at rest is left to fall asleep.
  if (owner().getLinearVelocity() != Vec2{}) owner().steer({}, gain, dt);
  Package::update(dt);
}
