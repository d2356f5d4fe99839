/*
 * Builds a foe that approaches its target and then goes through a wind-up, a cast and a rest, each
 * ended by a timer, before approaching again. The bolt leaves as the cast state is entered.
 */
#include "enemies/soldier_magician.h"

#include "enemies/directed_frame.h"

namespace AI::Actor {
namespace {

// He strolls until he is this far short of his range.
constexpr float kHurryDistance = 100;
constexpr float kStrollSpeedRate = 0.3f;
constexpr float kStaffReach = 32;
constexpr float kWindUpSeconds = 0.3f;
constexpr float kCastSeconds = 0.7f;
constexpr float kRestSeconds = 0.5f;

using MainPhase = DirectedPhase;
using sleepState = IdleState;
using BattlePhase = TargetPhase;

class moveState : public ApproachState {
  void update(float dt) override {
    // Chosen anew at each update. With an attack distance of 200 he strolls at 0.3 beyond 300 and
    // goes at full rate from 300 inwards.
    setSpeedRate(distanceToTarget() > attackDistance() + kHurryDistance ? kStrollSpeedRate : 1);
    ApproachState::update(dt);
  }

  void onExit() override {
    ApproachState::onExit();
    setSpeedRate(1);
  }
};

class attackState : public MonsterPackage {
  void onEnter() override {
    // The direction is read after the wind-up, so the bolt goes where the target is by then. It
    // starts 32 out from his body's centre.
    fireOutwards(Projectile::kSlowBolt, owner().getBodyAreaCenter(), toTarget().normalized() * kStaffReach);
  }
};

}  // namespace

FSM::EnginePtr soldierMagician::create(Monster& owner) { return build(owner, &soldierMagician::setup); }

void soldierMagician::setup() {
  enum Child { kApproach, kWindUp, kCast, kRest };

  auto* battle = new BattlePhase;
  addDirectedFrame(root(), new MainPhase, FSM::withChild(new sleepState, braking(looping(ani::kIdle))),
                   battle);
  battle->addState(new moveState, true)->addNormalTransition(kWindUp);
  battle->addState(looping(ani::kAttack))->addTimerTransition(kCast, kWindUpSeconds);
  battle->addState(new attackState)->addTimerTransition(kRest, kCastSeconds);
  battle->addState(looping(ani::kIdle))->addTimerTransition(kApproach, kRestSeconds);
}

}  // namespace AI::Actor
