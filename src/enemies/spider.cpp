/*
 * Builds a foe that wakes on finding a target and then keeps choosing between two jumps by
 * distance. Both are the same three-step phase of wind-up, flight and rest, with other timings and
 * speed. The blackboard carries the aim from the end of the wind-up to the start of the flight. No
 * transition leads back to sleep.
 */
#include "enemies/spider.h"

#include <algorithm>

#include "enemies/monster_states.h"
#include "framework/random.h"

namespace AI::Actor {
namespace NS_Spider {

constexpr float kFarHopSpeedRate = 0.7f;
constexpr float kNearJumpSpeedRate = 1;

class PatternIndicatrState : public MonsterPackage {
  // These values pick among this state's normal transitions, so their order must match the order
  // in which setup() adds them.
  enum Exit { kFarHop, kNearJump };

  void update(float) override {
    // A target at exactly the attack distance still gets the far hop.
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
    // Without a target the spider's own position is stored, so the flight does not use the aim of
    // an earlier jump.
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
    const float swerve = static_cast<float>(common::FreshRandom().nextDouble(-kMaxSwerve, kMaxSwerve));
    // The aim is turned by up to 22.5 degrees to either side, once per jump; update() then steers
    // to this velocity throughout the flight.
    velocity_ = turned(aim, swerve, kShortPi) * (owner().moveSpeed * jump_.speedRate);

    for (float clock = 0; clock < jump_.riseTime;) {
      clock += co_await nextUpdate();
      // The clamp fixes the peak whatever the frame time: a rise of 0.2 s ends 0.2 * 20 = 4 above
      // the start.
      lift(std::min(clock, jump_.riseTime));
    }
    for (float clock = 0; clock < jump_.fallTime;) {
      clock += co_await nextUpdate();
      // Counts down from the peak, so the rise and fall times must be equal to land at the
      // starting height. The last step may go slightly past it, and onExit() resets the view.
      lift(jump_.riseTime - clock);
    }
    co_await nextUpdate();
  }

  void lift(float secondsOfRise) const {
    // Only the view is lifted, and from its original height, so the steps do not add up. The body
    // moves along the ground meanwhile.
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
    // The timer belongs to the whole rest, so a shove uses up rest time and does not extend it.
    // Leaving the phase then leads back to kChoose.
    addState(new MoveDelayPhase)->addTimerTransition(FSM::kLeave, jump.restTime);
  }
};

}  // namespace NS_Spider

using namespace NS_Spider;

FSM::EnginePtr spider::create(Monster& owner) {
  return buildForDifficulty(owner, &spider::setup_forEasy, &spider::setup_forNormal);
}

void spider::setup_forEasy() { setup(0.2f, 0.2f, 0.2f, 0.7f, 0.35f, 0.3f, 0.3f, 1.1f); }
void spider::setup_forNormal() { setup(0.15f, 0.2f, 0.2f, 0.7f, 0.3f, 0.4f, 0.4f, 0.7f); }

void spider::setup(float farReadyTime, float farRiseTime, float farFallTime, float farRestTime,
                   float nearReadyTime, float nearRiseTime, float nearFallTime, float nearRestTime) {
  const Jump far{farReadyTime, farRiseTime, farFallTime, farRestTime, kFarHopSpeedRate};
  const Jump near{nearReadyTime, nearRiseTime, nearFallTime, nearRestTime, kNearJumpSpeedRate};
  enum Child { kSleep, kChoose, kFarHop, kNearJump };

  blackboard().addValue(Key::kTargetPosition, Vec2{});
  auto* sleep = root().addState(braking(new SleepState({.emptyFind = EmptyFind::kClearsTarget})), true);
  auto* choose = root().addState(new PatternIndicatrState);
  auto* farHop = root().addState(new MovePhase(far));
  auto* nearJump = root().addState(new MovePhase(near));

  sleep->addEventTransition(kChoose, Message::TARGET_FOUND);
  choose->addNormalTransition(kFarHop);
  choose->addNormalTransition(kNearJump);
  farHop->addNormalTransition(kChoose);
  nearJump->addNormalTransition(kChoose);
}

}  // namespace AI::Actor
