#include "enemies/spider.h"

#include <algorithm>

#include "enemies/monster_states.h"
#include "framework/random.h"

namespace AI::Actor {
namespace {

constexpr spider::Tuning kEasy{
    .farHop = {.readyTime = 0.2f, .riseTime = 0.2f, .fallTime = 0.2f, .restTime = 0.7f, .speedRate = 0.7f},
    .nearJump = {.readyTime = 0.35f, .riseTime = 0.3f, .fallTime = 0.3f, .restTime = 1.1f, .speedRate = 1},
};
constexpr spider::Tuning kNormal{
    .farHop = {.readyTime = 0.15f, .riseTime = 0.2f, .fallTime = 0.2f, .restTime = 0.7f, .speedRate = 0.7f},
    .nearJump = {.readyTime = 0.3f, .riseTime = 0.4f, .fallTime = 0.4f, .restTime = 0.7f, .speedRate = 1},
};

class PatternIndicatrState : public MonsterPackage {
  enum Exit { kFarHop, kNearJump };

  void update(float) override {
    onTransition(attackDistance() > distanceToTargetCenter() ? kNearJump : kFarHop);
  }
};

// The aim is taken as the wind-up ends.
class MoveReadyState : public MonsterPackage {
  void onEnter() override {
    owner().runAniOnce(ani::kMoveReady);
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    blackboard().set(Key::kTargetPosition, (target() ? target() : &owner())->getPosition());
  }
};

class MoveState : public TimedPackage {
 public:
  explicit MoveState(const spider::Jump& jump) : jump_(jump) {}

 private:
  static constexpr float kMaxSwerve = 22.5f;
  static constexpr float kLiftSpeed = 20;

  Steps steps() override {
    owner().runAniOnce(ani::kMove);
    const Vec2 aim = (blackboard()[Key::kTargetPosition].getVec2Value() - owner().getPosition()).normalized();
    const float swerve = common::FreshRandom().nextFloat(-kMaxSwerve, kMaxSwerve);
    velocity_ = turned(aim, swerve) * (owner().moveSpeed * jump_.speedRate);

    for (float clock = 0; clock < jump_.riseTime;) {
      clock += co_await nextUpdate();
      lift(std::min(clock, jump_.riseTime));
    }
    for (float clock = 0; clock < jump_.fallTime;) {
      clock += co_await nextUpdate();
      lift(jump_.riseTime - clock);
    }
    co_await nextUpdate();
  }

  void lift(float secondsOfRise) const {
    owner().setViewPositionY(owner().getViewPosition_origin().y + kLiftSpeed * secondsOfRise);
  }

  void update(float dt) override {
    owner().steer(velocity_, owner().acceleration, dt);
    SteppedPackage::update(dt);
  }

  void onExit() override {
    SteppedPackage::onExit();
    owner().initViewPosition();
  }

  spider::Jump jump_;
  Vec2 velocity_;
};

// Further hits add nothing to the push.
class DamagedState : public ShoveState {
  void onEvent(const FSM::Event&) override {}
};

// The rest between jumps, which is the only time that a spider can be pushed.
class MoveDelayPhase : public MonsterPackage {
 public:
  MoveDelayPhase() {
    enum Child { kBrake, kDamaged };

    addState(new Player::SlowDownAndStopPackage, true)->addEventTransition(kDamaged, Message::DAMAGED);
    addState(new DamagedState)->addNormalTransition(kBrake);
  }

 private:
  void onEnter() override {
    owner().runAniOnce(ani::kIdle);
    Package::onEnter();
  }
};

class MovePhase : public SequencePhase {
 public:
  explicit MovePhase(const spider::Jump& jump) {
    enum Child { kWindUp, kJump, kRest };

    addState(braking(new MoveReadyState), true)->addTimerTransition(kJump, jump.readyTime);
    addState(new MoveState(jump))->addNormalTransition(kRest);
    addState(new MoveDelayPhase)->addTimerTransition(FSM::kLeave, jump.restTime);
  }
};

}  // namespace

FSM::EnginePtr spider::create(Monster& owner) {
  return build(owner, &spider::setup, byDifficulty(kEasy, kNormal));
}

void spider::setup(const Tuning& tuning) {
  enum Child { kSleep, kChoose, kFarHop, kNearJump };

  blackboard().addValue(Key::kTargetPosition, Vec2{});
  auto* sleep = root().addState(braking(new SleepState), true);
  auto* choose = root().addState(new PatternIndicatrState);
  auto* farHop = root().addState(new MovePhase(tuning.farHop));
  auto* nearJump = root().addState(new MovePhase(tuning.nearJump));

  sleep->addEventTransition(kChoose, Message::TARGET_FOUND);
  choose->addNormalTransition(kFarHop);
  choose->addNormalTransition(kNearJump);
  farHop->addNormalTransition(kChoose);
  nearJump->addNormalTransition(kChoose);
}

}  // namespace AI::Actor
