/*
 * Drives a ship that sleeps until TARGET_FOUND and then alternates between a volley and a pause.
 * No transition leads back to sleep, so a missing target is dealt with inside the volley.
 * Difficulty changes just the length of the pause.
 */
#include "enemies/shooting_ship.h"

#include "enemies/monster_states.h"

namespace AI {
namespace {

constexpr int kShotsPerVolley = 3;
constexpr float kShotInterval = 1;

class fireBullet : public MonsterPackage {
  void onEnter() override {
    clock_ = 0;
    shots_ = 0;
  }

  void update(float dt) override {
    if (shots_ >= kShotsPerVolley) return onTransition();
    // Without a target the volley waits, with its clock and shot count kept.
    if (!target()) return;
    clock_ += dt;
    if (clock_ <= kShotInterval) return;
    // Carries the remainder over, so that late updates don't stretch the volley: from 1.05 the
    // clock goes on at 0.05.
    clock_ -= kShotInterval;
    ++shots_;
    fire({.projectile = Projectile::kFastShot, .position = owner().getPosition(), .direction = toTarget()});
  }

  float clock_ = 0;
  int shots_ = 0;
};

using SleepPhase = SleepState;

}  // namespace

FSM::EnginePtr ship01::create(Monster& owner) {
  return buildForDifficulty(owner, &ship01::setup_forEasy, &ship01::setup_forNormal);
}

void ship01::setup_forEasy() { setup(4); }
void ship01::setup_forNormal() { setup(2); }

void ship01::setup(float volleyPause) {
  enum Child { kSleep, kVolley, kPause };

  auto* sleep =
      root().addState(new SleepPhase({.loop = ani::kNone, .emptyFind = EmptyFind::kClearsTarget}), true);
  auto* volley = root().addState(new fireBullet);
  auto* pause = root().addState(new FSM::State);

  sleep->addEventTransition(kVolley, Message::TARGET_FOUND);
  volley->addNormalTransition(kPause);
  pause->addTimerTransition(kVolley, volleyPause);
}

}  // namespace AI
