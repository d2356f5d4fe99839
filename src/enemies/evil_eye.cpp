/*
 * Builds two engines that work on one monster at the same time. The move engine wakes on a target
 * and chases it. The attack engine picks between a dash and a lightning strike by distance, and
 * meets the first only through the owner's speed rate. A dash goes straight back to the choice,
 * while a strike has to be followed by a rest.
 */
#include "enemies/evil_eye.h"

#include "enemies/lightning_strike.h"
#include "framework/random.h"

namespace AI::Actor {
namespace NS_EvilEye {

constexpr float kStareSeconds = 1;

using MainPhase = TargetPhase;
constexpr Vec2 kChargeOffset{0, 45};

// Judges the range once, before its wait: a hero who then comes near still gets a dash.
class PatternIndicater : public TimedPackage {
 public:
  // The values are positions in the list of normal transitions, so setup() has to add the dash
  // before the strike.
  enum Exit { kDash, kStrike };

  explicit PatternIndicater(float chaseWait) : chaseWait_(chaseWait) {}

 private:
  Steps steps() override {
    owner().runAniRepeat(ani::kIdle);
    // With no target in the scene the answer is a dash, and the distance is not asked for.
    const bool isInRange = isTargetInScene() && distanceToTarget() <= attackDistance();
    leaveBy(isInRange ? kStrike : kDash);
    co_await moreThan(isInRange ? kStareSeconds : chaseWait_);
  }

  float chaseWait_;
};

// It only raises the speed; the other engine's chase does the flying.
class SpeedUpState : public SteppedPackage {
 public:
  explicit SpeedUpState(float rate) : rate_(rate) {}

 private:
  // The rate rises only once the ready animation has ended, and holds for one run of the move
  // animation.
  Steps steps() override {
    co_await animation(owner(), ani::kMoveReady);
    setSpeedRate(rate_);
    co_await animation(owner(), ani::kMove);
  }

  // The rate belongs to the owner, not to this state, so without the reset the chase would stay at
  // 8 or 10 times its speed.
  void onExit() override {
    SteppedPackage::onExit();
    setSpeedRate(1);
    owner().stopAni();
  }

  float rate_;
};

using AttackState = LightningStrike;

class AttackSleepState : public TimedPackage {
 public:
  AttackSleepState(float restMin, float restMax) : restMin_(restMin), restMax_(restMax) {}

 private:
  Steps steps() override { co_await moreThan(common::ZaldMath::getRandom_Float(restMin_, restMax_)); }

  float restMin_;
  float restMax_;
};

}  // namespace NS_EvilEye

using namespace NS_EvilEye;

FSM::EnginePtr evilEye::createMoveEngine(Monster& owner) { return build(owner, &evilEye::setupMove); }

FSM::EnginePtr evilEye::createAttackEngine(Monster& owner) {
  return buildForDifficulty(owner, &evilEye::setup_forEasy, &evilEye::setup_forNormal);
}

void evilEye::setup_forEasy() { setup(8, 0.8f, 3, 4); }
void evilEye::setup_forNormal() { setup(10, 0.5f, 1.5f, 2.5f); }

void evilEye::setupMove() {
  setMoveType(MoveType::kFlying);
  chasing(addSleepAndBattle(root(), new SleepState({.emptyFind = EmptyFind::kClearsTarget}), new MainPhase));
}

// The children are added in the order of the enum, since transitions name them by index.
void evilEye::setup(float speedUpRate, float chaseWait, float restMin, float restMax) {
  enum Child { kChoose, kDash, kStrike, kRest };

  setMoveType(MoveType::kGround);
  auto* battle =
      addSleepAndBattle(root(), new SleepState({.emptyFind = EmptyFind::kClearsTarget}), new MainPhase);
  auto* choose = battle->addState(new PatternIndicater(chaseWait), true);
  auto* dash = battle->addState(new SpeedUpState(speedUpRate));
  auto* strike = battle->addState(new AttackState(kChargeOffset));
  auto* rest = battle->addState(new AttackSleepState(restMin, restMax));

  choose->addNormalTransition(kDash);
  choose->addNormalTransition(kStrike);
  dash->addNormalTransition(kChoose);
  strike->addNormalTransition(kRest);
  rest->addNormalTransition(kChoose);
}

}  // namespace AI::Actor
