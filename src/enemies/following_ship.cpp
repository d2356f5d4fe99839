/*
 * Sends a ship after its target at a fixed speed and lets it wait when there is none, inside a
 * frame that can also be directed from outside.
 */
#include "enemies/following_ship.h"

#include "enemies/directed_frame.h"

namespace AI {
namespace {

constexpr float kStationDistance = 180;
// Whatever the record says.
constexpr float kSpeed = 100;
constexpr float kGain = 100;

class waitState : public IdleState {
  bool hasTarget() const override { return target() != nullptr; }
};

class movePhase : public MonsterPackage {
  void update(float dt) override {
    if (!target()) return onTransition();
    // Within 180 the wanted velocity is zero, so the ship brakes there but does not back away.
    owner().steer(distanceToTarget() > kStationDistance ? toTarget().normalized() * kSpeed : Vec2{}, kGain,
                  dt);
    Package::update(dt);
  }
};

using SleepPhase = DirectedPhase;

}  // namespace

FSM::EnginePtr ship02::create(Monster& owner) { return build(owner, &ship02::setup); }

void ship02::setup() { addDirectedFrame(root(), new SleepPhase, new waitState, new movePhase); }

}  // namespace AI
