#include "enemies/evil_eye.h"

#include "enemies/lightning_strike.h"
#include "framework/random.h"

namespace AI::Actor {
namespace {

constexpr evilEye::Tuning kEasy{.speedUpRate = 8, .chaseWait = 0.8f, .restMin = 3, .restMax = 4};
constexpr evilEye::Tuning kNormal{.speedUpRate = 10, .chaseWait = 0.5f, .restMin = 1.5f, .restMax = 2.5f};
constexpr float kStareSeconds = 1;
constexpr Vec2 kChargeOffset{0, 45};

// Judges the range once, before its wait: a hero who then comes near still gets a dash.
class PatternIndicater : public TimedPackage {
 public:
  enum Exit { kDash, kStrike };

  explicit PatternIndicater(float chaseWait) : chaseWait_(chaseWait) {}

 private:
  Steps steps() override {
    owner().runAniRepeat(ani::kIdle);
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
  Steps steps() override {
    co_await animation(owner(), ani::kMoveReady);
    setSpeedRate(rate_);
    co_await animation(owner(), ani::kMove);
  }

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

}  // namespace

FSM::EnginePtr evilEye::createMoveEngine(Monster& owner) { return build(owner, &evilEye::setupMove); }

FSM::EnginePtr evilEye::createAttackEngine(Monster& owner) {
  return build(owner, &evilEye::setup, byDifficulty(kEasy, kNormal));
}

void evilEye::setupMove() {
  setMoveType(MoveType::kFlying);
  chasing(addSleepAndBattle(root(), new SleepState));
}

void evilEye::setup(const Tuning& tuning) {
  enum Child { kChoose, kDash, kStrike, kRest };

  setMoveType(MoveType::kGround);
  auto* battle = addSleepAndBattle(root(), new SleepState);
  auto* choose = battle->addState(new PatternIndicater(tuning.chaseWait), true);
  auto* dash = battle->addState(new SpeedUpState(tuning.speedUpRate));
  auto* strike = battle->addState(new AttackState(kChargeOffset));
  auto* rest = battle->addState(new AttackSleepState(tuning.restMin, tuning.restMax));

  choose->addNormalTransition(kDash);
  choose->addNormalTransition(kStrike);
  dash->addNormalTransition(kChoose);
  strike->addNormalTransition(kRest);
  rest->addNormalTransition(kChoose);
}

}  // namespace AI::Actor
