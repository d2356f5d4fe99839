/*
 * Plays the common parts of the hannibals' attacks in time with the indicator. LivePhase hangs it
 * on the view once, the other states look it up there, and attackPhase and PacedAttack put it back
 * to sleep on exit. Without one, PacedAttack fires all its rounds after a single update.
 */
#include "bosses/hannibal/family.h"

#include "enemies/teleport.h"

namespace AI::Hannibals {

void stopIfPlaying(zald::animationController* player, ani::eIdx id) {
  if (player && player->isRunAni(id)) player->stopAni();
}

void LivePhase::onEnter() {
  constexpr int kInFrontOfView = 1;
  if (!indicator()) {
    if (auto* effect = zald::Effect::create(position_, indicatorId_))
      owner().getView()->addChild(effect, kInFrontOfView);
  }
  indicate(ani::kSleep);
  castShadow();
  Package::onEnter();
}

void attackPhase::onExit() {
  Package::onExit();
  indicate(ani::kSleep);
}

void TeleportAttackPhase::onExit() {
  attackPhase::onExit();
  // Needed when the phase is cut short while the boss is still hidden.
  if (!owner().isVisible()) reappear(owner());
}

Steps PacedAttack::steps() {
  indicate(signal_);
  aim();

  int round = 0;
  float clock = co_await nextUpdate();
  while (isIndicating(signal_)) {
    // The remainder carries over, so the pace holds through long updates: a clock of 0.5 with an
    // interval of 0.2 fires two rounds and keeps 0.1.
    for (; clock > interval_ && round < rounds_; clock -= interval_) fireRound(round++);
    const float dt = co_await nextUpdate();
    clock += dt;
  }
  while (round < rounds_) fireLateRound(round++);
}

void PacedAttack::onExit() {
  TimedBossAction::onExit();
  indicate(ani::kSleep);
}

void RestState::onEnter() {
  indicate(ani::kSleep);
  BossAction::onEnter();
}

Steps RestState::steps() {
  co_await animation(owner(), tuning_.gesture);
  owner().runAniRepeat(tuning_.loop);
  co_await moreThan(tuning_.seconds);
}

void RestState::onExit() {
  BossAction::onExit();
  stopIfPlaying(&owner(), tuning_.gesture);
}

}  // namespace AI::Hannibals
