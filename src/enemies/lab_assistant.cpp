#include "enemies/lab_assistant.h"

#include "enemies/scripted_walk.h"
#include "player/hud/ui_layer.h"

namespace AI::NPCAI {
namespace {

enum Chain { kChainToCapsule, kChainToExit };
constexpr float kMoment = 0.001f;

// It is the room's script that lets the hero go, or ends the scene.
class WaitPhase : public TimedPackage {
  Steps steps() override {
    owner().runAniRepeat(ani::kIdleSide);
    Play::uiEffect(ScreenEffect::kFadeFromBlack);
    co_await nextUpdate();
    Play::sendToHero(Message::HOLD_PLAYER);
  }
};

}  // namespace

FSM::EnginePtr labChief_A::create(Monster& owner) { return build(owner, &labChief_A::setup); }

void labChief_A::setup() {
  enum Child { kWait, kMoveToCapsule, kLookAtCapsule, kMoveToExit };

  auto* wait = root().addState(braking(new WaitPhase), true);
  auto* moveToCapsule = root().addState(new ScriptedWalk(kChainToCapsule, ani::kMove, kMoment));
  auto* lookAtCapsule = root().addState(braking(new CommonPackage::AnimationOnce(ani::kIdleBack)));
  auto* moveToExit = root().addState(new ScriptedWalk(kChainToExit, ani::kMove, kMoment));

  wait->addTimerTransition(kMoveToCapsule, kMoment);
  moveToCapsule->addNormalTransition(kLookAtCapsule);
  lookAtCapsule->addNormalTransition(kMoveToExit);
  moveToExit->addNormalTransition(FSM::kLeave);
}

}  // namespace AI::NPCAI
