/*
 * Holds the behaviour that both stages of the boss build on: waking, choosing an attack, resting
 * and casting. The waking states work together through the "isDone" flag on the blackboard. The
 * rest and attack states slow the boss on the way in or during their steps, and their onExit()
 * puts the speed back, so an interruption leaves no slow boss behind.
 */
#include "bosses/meditator/both_stages.h"

#include "framework/game_object_manager.h"
#include "framework/random.h"

namespace AI::Actor::Meditators {

void SleepAndWakeupGesturePhase::onEnter() {
  castShadow();
  Package::onEnter();
}

void SleepAndWakeupGesturePhase::update(float dt) {
  // Both are needed: if the waking ends while there is no target, the phase goes on listening for
  // one.
  if (blackboard()[Key::kIsDone].getBoolValue() && target()) return onTransition();
  Package::update(dt);
}

void SleepAndWakeupGesturePhase::onEvent(const FSM::Event& event) {
  noticeTarget(event);
  blameHero(event);
  Package::onEvent(event);
}

void WakingState::onEnter() {
  // The flag outlives this state, so entering again after a finished waking does not replay it.
  if (!blackboard()[Key::kIsDone].getBoolValue())
    owner().runAniCallback(ani::kWakeup, [this] { blackboard().set(Key::kIsDone, true); });
  Package::onEnter();
}

void WakingState::onExit() {
  Package::onExit();
  owner().stopAni();
}

void PatternIndicator::update(float) { onTransition(choose(distanceToTargetFromBody())); }

int PatternIndicator::chooseFromAfar(int usual, int other) {
  // Draws 1 to 69 ask for the usual choice and 70 to 100 for the other; the second argument is
  // what the chooser falls back on when the first would be a repeat.
  return common::ZaldMath::getRandom_Int(1, 100) <= 69 ? chooser_.takeUnlessRepeated(usual, other)
                                                       : chooser_.takeUnlessRepeated(other, usual);
}

void RestState::onEnter() {
  setSpeedRate(0.1f);
  Package::onEnter();
}

void RestState::update(float dt) {
  faceTarget();
  SequencePhase::update(dt);
}

void RestState::onExit() {
  Package::onExit();
  setSpeedRate(1);
}

void Attack::onExit() {
  BossAction::onExit();
  setSpeedRate(1);
  owner().stopAni();
  charge_.end();
}

Spell::Spell(Stance stance) : stance_(stance) {
  if (stance == Stance::kCreeping) {
    chasing(this);
  } else {
    braking(this);
  }
}

void Spell::onEnter() {
  setSpeedRate(0.05f);
  if (stance_ == Stance::kStill) faceTarget();
  Attack::onEnter();
}

void Spell::update(float dt) {
  if (stance_ == Stance::kCreeping) faceTarget();
  Attack::update(dt);
}

Steps Spell::strikeTarget(int projectile, int count, float interval) {
  playFX(Sound::fx_EnemyFire_02);
  for (int strike = 0; strike < count; ++strike) {
    // The wait comes before each strike but the first, so 4 strikes at 0.62 seconds take at least
    // 1.86. The target's place is read anew for each one, and a strike without a target is skipped
    // while its wait still passes.
    if (strike > 0) co_await atLeast(interval);
    if (target()) strikeAt(projectile, bodyCenterOf(*target()));
  }
}

}  // namespace AI::Actor::Meditators
