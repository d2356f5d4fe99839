/*
 * Builds a foe that stands braking until its target is too close, then flees for a fixed time and
 * watches again. Its battle has just these two states, and neither of them fires a shot.
 */
#include "enemies/soldier_captain.h"

#include "enemies/directed_frame.h"

namespace AI::Actor {
namespace nsSoldierCaptain {

constexpr float kPanicDistance = 100;
constexpr float kRunawayGain = 700;
constexpr float kRunawaySeconds = 1;

using MainPhase = DirectedPhase;
using sleepState = IdleState;
using BattlePhase = TargetPhase;
using RunawayState = FleeState;

class BattleSleepState : public MonsterPackage {
  void update(float dt) override {
    // Leaves for kRunaway at under 100; at exactly 100 he still stands.
    if (distanceToTarget() < kPanicDistance) return onTransition();
    Package::update(dt);
  }
};

}  // namespace nsSoldierCaptain

FSM::EnginePtr soldierCaptain::create(Monster& owner) { return build(owner, &soldierCaptain::setup); }

void soldierCaptain::setup() {
  using namespace nsSoldierCaptain;
  enum Child { kWatch, kRunaway };

  auto* battle = new BattlePhase;
  addDirectedFrame(root(), new MainPhase, FSM::withChild(new sleepState, braking(looping(ani::kIdle))),
                   battle);
  auto* watch = battle->addState(FSM::withChild(new BattleSleepState, braking(looping(ani::kIdle))), true);
  auto* runaway =
      battle->addState(FSM::withChild(new RunawayState(1, kRunawayGain, kShortPi), looping(ani::kMove)));

  watch->addNormalTransition(kRunaway);
  // The timer ignores the distance. If the target is still within 100 after the second, the watch
  // sends him off again at its next update.
  runaway->addTimerTransition(kWatch, kRunawaySeconds);
}

}  // namespace AI::Actor
