/*
 * Plays a fixed scene as four children of the root, each handing over to the next: a short wait
 * that holds the hero, a walk, a look at the capsule and a second walk, after which the engine's
 * tree is left.
 */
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

// Looks for one run of the animation, and turns away on the update after it ends.
class LookAtCapsuleState : public MonsterPackage {
  void onEnter() override {
    owner().runAniCallback(ani::kIdleBack, [this] { hasLooked_ = true; });
    hasLooked_ = false;
    Package::onEnter();
  }

  void update(float dt) override {
    // The animation's callback only raises the flag, so the state is left from its own update and
    // not from inside the callback.
    if (hasLooked_) return onTransition();
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    owner().stopAni();
  }

  bool hasLooked_ = false;
};

using MoveToCapsule = ScriptedWalk;
using MoveToExit = ScriptedWalk;

}  // namespace

FSM::EnginePtr labChief_A::create(Monster& owner) { return build(owner, &labChief_A::setup); }

void labChief_A::setup() {
  // These names are used as child indices in the transitions, so they must stay in the order of
  // the addState() calls below.
  enum Child { kWait, kMoveToCapsule, kLookAtCapsule, kMoveToExit };

  auto* wait = root().addState(braking(new WaitPhase), true);
  auto* moveToCapsule =
      root().addState(new MoveToCapsule(new MoveReadyState(kChainToCapsule, kMoment), ani::kMove));
  auto* lookAtCapsule = root().addState(braking(new LookAtCapsuleState));
  auto* moveToExit = root().addState(new MoveToExit(new MoveReadyState(kChainToExit, kMoment), ani::kMove));

  wait->addTimerTransition(kMoveToCapsule, kMoment);
  moveToCapsule->addNormalTransition(kLookAtCapsule);
  lookAtCapsule->addNormalTransition(kMoveToExit);
  moveToExit->addNormalTransition(FSM::kLeave);
}

}  // namespace AI::NPCAI
