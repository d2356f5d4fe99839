/*
 * Builds a foe whose battle runs in a ring of three states: a walk up to the target, a rush and a
 * slow drift. Distance ends the walk, while timers end the rush and the drift. The states share
 * the owner's speed rate, which each one sets on entry and puts back to 1 on exit.
 */
#include "enemies/soldier.h"

#include <cfloat>

#include "enemies/directed_frame.h"

namespace AI::Actor {
namespace {

constexpr float kApproachSpeedRate = 0.4f;
constexpr float kDriftSpeedRate = 0.2f;
constexpr float kRushSeconds = 1.5f;
constexpr float kDriftSeconds = 1;

// Shows the soldier from the side that he walks towards. His art faces right.
void marchTowards(Monster& soldier, Vec2 way) {
  // Without a direction there is no side to choose, so the last animation and mirroring stay.
  if (way.length() <= FLT_EPSILON) return;
  // A tie counts as sideways. For example, (-3, 2) shows the side view mirrored, and (1, 4) shows
  // his back.
  const bool isSideways = std::abs(way.y) <= std::abs(way.x);
  soldier.keepAniRepeating(isSideways ? ani::kMoveSide : way.y > 0 ? ani::kMoveBack : ani::kMoveFront);
  // Front and back views pass false here, which clears the mirroring left over from a walk to the
  // left.
  setMirrored(soldier.getView(), isSideways && way.x <= 0);
}

class MarchState : public MonsterPackage {
 public:
  explicit MarchState(float speedRate) : speedRate_(speedRate) { chasing(this); }

  void onEnter() override {
    marchTowards(owner(), toTargetCenter());
    setSpeedRate(speedRate_);
    Package::onEnter();
  }

  void update(float dt) override {
    marchTowards(owner(), toTargetCenter());
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    owner().clearLinearVelocity();
    setSpeedRate(1);
  }

 private:
  float speedRate_;
};

class moveState : public MarchState {
 public:
  moveState() : MarchState(kApproachSpeedRate) {}

  void update(float dt) override {
    // Tested before the chase, so the update that finds the target in range only changes state.
    if (distanceToTarget() <= attackDistance()) return onTransition();
    MarchState::update(dt);
  }
};

class AttackState : public MarchState {
 public:
  AttackState() : MarchState(1) {}
};

using MainPhase = DirectedPhase;
using sleepState = IdleState;
using BattlePhase = TargetPhase;

// Out of breath, he keeps to the line on which he last saw his target.
class AttackSleepState : public MonsterPackage {
  void onEnter() override {
    owner().runAniRepeat(ani::kMove);
    setSpeedRate(kDriftSpeedRate);
    marchTowards(owner(), toTargetCenter());
    // Taken once on entry; update() keeps steering to it, even if the target moves away.
    velocity_ = toTarget().normalized() * owner().moveSpeed;
  }

  void update(float dt) override {
    owner().steer(velocity_, owner().acceleration, dt);
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    setSpeedRate(1);
  }

  Vec2 velocity_;
};

}  // namespace

FSM::EnginePtr soldier::create(Monster& owner) { return build(owner, &soldier::setup); }

void soldier::setup() {
  // The enumerators number the children in the order in which they are added below.
  enum Child { kApproach, kRush, kDrift };

  auto* battle = new BattlePhase;
  addDirectedFrame(root(), new MainPhase, FSM::withChild(new sleepState, looping(ani::kIdle)), battle);
  battle->addState(new moveState, true)->addNormalTransition(kRush);
  battle->addState(new AttackState)->addTimerTransition(kDrift, kRushSeconds);
  battle->addState(new AttackSleepState)->addTimerTransition(kApproach, kDriftSeconds);
}

}  // namespace AI::Actor
