/*
 * Builds the shared parts of boss fights: shot patterns, a gate between phases, the choice of
 * attack and step-by-step actions. The patterns turn an aim vector and fire along each result.
 * Actions run as coroutines that wait between steps, and a Salvo aims once and then hands each
 * round to its subclass. In RageGate and Greeting a hit only sets a flag, and the next update()
 * leaves.
 */
#include "bosses/boss_states.h"

#include <algorithm>

#include "framework/random.h"

namespace AI {
namespace {

using common::ZaldMath;

float scatter() { return ZaldMath::getRandom_Float(-10, 10); }

}  // namespace

void BossPackage::fireFan(int projectile, Vec2 origin, int count, float spreadDegrees) const {
  constexpr float kMuzzleDistance = 20;
  if (spreadDegrees == 0 || !target()) return;
  const Vec2 aim = toTarget().normalized() * kMuzzleDistance;
  for (int shot = 0; shot < count; ++shot) {
    // Three shots over 60 degrees go out at 30, 0 and -30. A single shot flies straight along the
    // aim, which also avoids dividing by zero.
    const float degrees = count > 1 ? spreadDegrees / 2 - shot * spreadDegrees / (count - 1) : 0;
    fireOutwards(projectile, origin, turned(aim, degrees));
  }
}

void BossPackage::fireRing(int projectile, int count) const {
  constexpr Vec2 kFirstMuzzle{0, 10};
  for (int shot = 0; shot < count; ++shot) {
    fireOutwards(projectile, owner().getBodyAreaCenter(), turned(kFirstMuzzle, shot * 360.f / count));
  }
}

void BossPackage::lobAtTarget(int projectile) const {
  if (!target()) return;
  const Vec2 aim = scatteredAim();
  lob(projectile, aim, distanceToTarget() + scatter());
}

Vec2 BossPackage::scatteredAim() const { return toTarget() - Vec2{scatter(), scatter()}; }

void BossPackage::throwSummon(int projectile, Vec2 from, Vec2 direction, float distance,
                              const Filter& filter) const {
  fire({.projectile = projectile,
        .position = from,
        .direction = direction,
        .distance = distance,
        .filter = filter});
}

void wakeOnSightOrHit(FSM::State& sleep, int awake) {
  sleep.addEventTransition(awake, Message::TARGET_FOUND);
  sleep.addEventTransition(awake, Message::DAMAGED);
}

void RageGate::onEnter() {
  isEnraged_ = false;
  Package::onEnter();
}

void RageGate::update(float dt) {
  if (isEnraged_) return onTransition();
  Package::update(dt);
}

void RageGate::onEvent(const FSM::Event& event) {
  // With 50 hit points and a share of 0.4 the threshold is 20; the floor of 1 keeps it within
  // reach for very small totals. A hit that leaves no hit points does not enrage.
  const float threshold = std::max(enemy().maxHp * share_, 1.f);
  if (event.message == Message::DAMAGED && enemy().hp > 0 && enemy().hp <= threshold) isEnraged_ = true;
  Package::onEvent(event);
}

int AttackChooser::takeUnlessRepeated(int choice, int onHeads, int onTails, Coin coin) {
  if (choice != last_) return take(choice);
  const bool isHeads = coin == Coin::kBool ? ZaldMath::getRandom_Bool() : ZaldMath::getRandom_Int(0, 1) == 1;
  return take(isHeads ? onHeads : onTails);
}

Steps Salvo::steps() {
  // Runs once, before the first wait, so what it stores is already an interval old when the first
  // round goes out.
  aim();
  for (int round = 0; round < rounds_; ++round) {
    co_await moreThan(interval_);
    fireRound(round);
    if (round == 0) playFX(Sound::fx_EnemyFire_02);
  }
  co_await moreThan(interval_);
}

void ConvergingFan::fireRound(int shot) {
  if (!target()) return;
  // Four shots over 60 degrees give 45, 30, 15 and 0, with alternating signs, so the last goes
  // straight along the aim.
  const float degrees = (rounds() - 1 - shot) * (tuning_.spreadDegrees / rounds());
  fireOutwards(tuning_.projectile, origin(), turned(aim_, isClockwiseNext_ ? -degrees : degrees));
  isClockwiseNext_ = !isClockwiseNext_;
}

void Greeting::onEnter() {
  // The bubble is kept from one entry to the next, so a second entry adds none.
  if (!bubble_) {
    bubble_ = zald::Effect::create(position_, bubbleId_);
    if (bubble_) bubble_->runAniOnce(ani::kSleep);
    owner().addChild(bubble_);
  }
  BossAction::onEnter();
}

Steps Greeting::steps() {
  constexpr float kPause = 0.5f;
  if (!bubble_) co_return;

  for (const ani::eIdx line : lines_) {
    playFX(Sound::fx_WhooshFast_03);
    co_await animation(*bubble_, line);
    co_await atLeast(kPause).fromThisUpdate();
    bubble_->runAniOnce(ani::kSleep);
    co_await atLeast(kPause);
    co_await nextUpdate();
  }
  co_await nextUpdate();
}

void Greeting::update(float dt) {
  if (isDone_) return onTransition();
  BossAction::update(dt);
}

void Greeting::onExit() {
  BossAction::onExit();
  // Any exit counts as played, so a later entry leaves at its first update.
  isDone_ = true;
  if (!bubble_) return;
  bubble_->runAniOnce(ani::kSleep);
  bubble_->setVisible(false);
}

void Greeting::onEvent(const FSM::Event& event) {
  if (event.message == Message::DAMAGED) isDone_ = true;
  Package::onEvent(event);
}

}  // namespace AI
