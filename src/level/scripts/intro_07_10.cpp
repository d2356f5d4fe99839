/*
 * Builds the laboratory scene as a chain of states that hand over to one another by index. On the
 * first visit the hero is held and left for five seconds until a shot shakes the room, then let
 * go. First and later visits end in the same loop: thaw the room, wait a random while, shake, and
 * thaw again. Whether the scene has been played is kept in the engine's blackboard, outside the
 * state that reads it.
 */
#include "framework/game_object_manager.h"
#include "level/region.h"
#include "level/scripts/common_states.h"
#include "level/scripts/intro.h"
#include "level/scripts/script_states.h"
#include "level/zone.h"

namespace AI {
namespace {

using ZoneAI::ScriptStates::HeroCommandState;
using ZoneAI::ScriptStates::playerHoldEndState;

// Takes transition 0 the first time the scene is played, and transition 1 after.
class CheckAlreadyRunState : public FSM::State {
 public:
  enum Exit { kPlay, kSkip };

  void onEnter() override {
    // The flag is read before it is set; the other way round even the first visit would skip the
    // scene.
    alreadyRun_ = blackboard()[Key::kAlreadyRun].getBoolValue();
    blackboard().set(Key::kAlreadyRun, true);
  }

  void update(float) override { onTransition(alreadyRun_ ? kSkip : kPlay); }

 private:
  bool alreadyRun_ = false;
};

// Wakes the hero from the room's freeze, to hold him for the scene.
struct playerHoldStartState : HeroCommandState {
  playerHoldStartState() : HeroCommandState({Message::RESUME, Message::HOLD_PLAYER}) {}
};

struct CleanupState : HeroCommandState {
  CleanupState() : HeroCommandState({Message::CLEANUP_GESTURE}) {}
};

// A distant shot: Vesk starts, and the battle music begins.
class CameraShake : public ZoneAI::ScriptStates::CameraShake {
  void onShake() override {
    Play::sendToHero(Message::SURPRISE_GESTURE);
    if (Region* region = Region::running()) {
      region->regionBGM = Music::kBattle;
      region->playRegionBGM();
    }
    if (Zone* zone = Play::getPlayZone()) zone->bgm = Music::kNone;
  }
};

}  // namespace

FSM::EnginePtr ZoneAI::Intro_07_10::create(Node* zone) {
  // A state's index is its place in the order of the addState calls below, so the two lists have
  // to change together.
  enum Child {
    kStart,
    kCheckAlreadyRun,
    kHoldStart,
    kCleanup,
    kSweep,
    kFirstShot,
    kAfterShot,
    kHoldEnd,
    kResumeAll,
    kBetweenShots,
    kNextShot,
  };

  auto engine = std::make_unique<Intro_07_10>(zone);
  engine->blackboard().addValue(Key::kAlreadyRun, false);

  FSM::Package& root = engine->root();
  root.addState(new FSM::State, true)->addEventTransition(kCheckAlreadyRun, Message::START_ZONE_SCRIPT);
  auto* check = root.addState(new CheckAlreadyRunState);
  root.addState(new playerHoldStartState)->addNormalTransition(kCleanup);
  root.addState(new CleanupState)->addNormalTransition(kSweep);
  root.addState(new FSM::State)->addTimerTransition(kFirstShot, 5);
  root.addState(new CameraShake)->addNormalTransition(kAfterShot);
  root.addState(new FSM::State)->addTimerTransition(kHoldEnd, 1);
  root.addState(new playerHoldEndState)->addNormalTransition(kResumeAll);
  root.addState(new ZoneAI_CommonPackage::resumeAllActorState)->addNormalTransition(kBetweenShots);
  root.addState(new FSM::State)->addTimerTransition_Random(kNextShot, 4, 6);
  root.addState(new CameraShake)->addNormalTransition(kResumeAll);

  // Added in the order of CheckAlreadyRunState::Exit: kPlay is 0 and leads to the hold, kSkip is 1
  // and goes straight to the loop.
  check->addNormalTransition(kHoldStart);
  check->addNormalTransition(kResumeAll);
  return engine;
}

}  // namespace AI
