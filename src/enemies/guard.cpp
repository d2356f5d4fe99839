/*
 * Wakes a sleeping guard on a target and then repeats a loop of approach, pause, whirl and rest.
 * The loop is a package of its own, so a single transition on it takes a hit in any of its four
 * steps to the knock-back. The blades are a separate projectile that lives as long as the attack
 * state.
 */
#include "enemies/guard.h"

#include "enemies/monster_states.h"

namespace AI {
namespace {

// A longer whirl is the easier one, since the guard stands still for it.
constexpr float kStandSeconds = 0.5f;
constexpr float kRestSeconds = 1;
// How far past the attack distance the target has to be for the whirl to end.
constexpr float kLeaveMargin = 10;

class moveState : public ApproachState {
 public:
  moveState() : ApproachState(ani::kIdle) {}

 private:
  bool isInRange() const override { return distanceToTargetCenter() <= attackDistance(); }
};

class attackState : public MonsterPackage {
 public:
  explicit attackState(float holdTime) : holdTime_(holdTime) {}

 private:
  void onEnter() override {
    owner().keepAniRepeating(ani::kAttack);
    // Held by a counted reference, so the pointer is still good on exit even if the blades have
    // gone before then.
    blades_ = strikeAt(Projectile::kGuardBlades, owner().getPosition());
    clock_ = 0;
  }

  void update(float dt) override {
    clock_ += dt;
    // Both conditions have to hold. With an attack distance of 40 the target must be more than 50
    // away, and a hero who stays closer keeps the whirl going past its hold time.
    if (clock_ > holdTime_ && distanceToTargetFromBody() > attackDistance() + kLeaveMargin) onTransition();
  }

  // Runs however the attack ends, so a hit that breaks it off takes the blades away too.
  void onExit() override {
    Package::onExit();
    owner().clearLinearVelocity();
    if (blades_) blades_->dead();
    blades_ = nullptr;
  }

  float holdTime_;
  float clock_ = 0;
  RefPtr<Bullet> blades_;
};

FSM::Package* mainLoop(float attackHoldTime) {
  enum Child { kChase, kStand, kAttack, kRest };

  auto* loop = new FSM::Package;
  loop->addState(new moveState, true)->addNormalTransition(kStand);
  loop->addState(new CommonPackage::TimeCheck(kStandSeconds))->addNormalTransition(kAttack);
  loop->addState(new attackState(attackHoldTime))->addNormalTransition(kRest);
  loop->addState(new CommonPackage::TimeCheck(kRestSeconds))->addNormalTransition(kChase);
  return loop;
}

using sleepState = SleepState;
using wakeupState = CommonPackage::AnimationOnce;

}  // namespace

FSM::EnginePtr guardA::create(Monster& owner) {
  return buildForDifficulty(owner, &guardA::setup_forEasy, &guardA::setup_forNormal);
}

void guardA::setup_forEasy() { setup(2.5f); }
void guardA::setup_forNormal() { setup(1); }

// There are two knock-backs because they lead to different places: a guard hit in its sleep goes
// back to sleep, while one hit as it wakes skips the rest of the waking and joins the loop.
void guardA::setup(float attackHoldTime) {
  enum Child { kSleep, kSleepKnockback, kWakeUp, kMainLoop, kKnockback };

  auto* sleep = root().addState(
      braking(new sleepState({.loop = ani::kSleep, .emptyFind = EmptyFind::kClearsTarget})), true);
  auto* sleepKnockback = root().addState(new ActorState::AniWithKnockbackWithState);
  auto* wakeUp = root().addState(braking(new wakeupState(ani::kWakeup)));
  auto* loop = root().addState(mainLoop(attackHoldTime));
  auto* knockback = root().addState(new ActorState::AniWithKnockbackWithState);

  sleep->addEventTransition(kWakeUp, Message::TARGET_FOUND);
  sleep->addEventTransition(kSleepKnockback, Message::DAMAGED);
  sleepKnockback->addNormalTransition(kSleep);
  wakeUp->addNormalTransition(kMainLoop);
  wakeUp->addEventTransition(kKnockback, Message::DAMAGED);
  loop->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kMainLoop);
}

}  // namespace AI
