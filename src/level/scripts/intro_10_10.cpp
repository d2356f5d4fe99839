/*
 * Builds the ambush scene in two versions that share their first fifteen states. addScene holds
 * the hero, pans to the entrance, marches the troops and the captain in, lets him give his orders
 * and brings the camera back. Each create function then appends its own ending from index 15 on:
 * either the hero is released to fight, or he is startled and runs off along a guide chain while
 * the enemies attack. On a later run the scene is skipped, and the room is simply thawed.
 */
#include "enemies/monster.h"
#include "framework/game_object_manager.h"
#include "level/game_camera.h"
#include "level/play_layer.h"
#include "level/scripts/common_states.h"
#include "level/scripts/intro.h"
#include "level/scripts/script_states.h"
#include "level/zone.h"

namespace AI {
namespace {

using ZoneAI::captain;
using ZoneAI::ScriptStates::AllEnemyStartAttackState;
using ZoneAI::ScriptStates::bossOrderState;
using ZoneAI::ScriptStates::cameraMoveRequestState;
using ZoneAI::ScriptStates::cameraMoveRequestState2;
using ZoneAI::ScriptStates::cameraMoveWaitState;
using ZoneAI::ScriptStates::cameraMoveWaitState2;
using ZoneAI::ScriptStates::enemyAction;
using ZoneAI::ScriptStates::guidePoint;
using ZoneAI::ScriptStates::heroPosition;
using ZoneAI::ScriptStates::kHurrySpeed;
using ZoneAI::ScriptStates::kPanSpeed;
using ZoneAI::ScriptStates::Player_Move_To_TargetPosition_State;
using ZoneAI::ScriptStates::Player_PosCheck_For_MoveToTargetPosition_State;
using ZoneAI::ScriptStates::playerHoldEndState;
using ZoneAI::ScriptStates::playerSupriseState;
namespace Role = ZoneAI::Role;

constexpr int kCaptainPoint = 3;
// enemyAction hands out chains from 0 upwards, one to each actor, so chain 12 is the captain's own
// only while no more than twelve soldiers and magicians come in.
constexpr int kCaptainChain = 12;
constexpr int kEscapeChain = 13;
constexpr int kEscapePoint = 102;

// Holds the hero for the scene on its first run, and takes transition 1 on later ones.
class playerHoldStartState : public ZoneAI::ScriptStates::playerHoldStartState {
 public:
  enum Exit { kPlay, kSkip };

  // Asking isFirstRun also marks the scene as played, so it is asked once on entry and the answer
  // kept for update.
  void onEnter() override { alreadyRun_ = !ZoneAI::ScriptStates::isFirstRun(blackboard(), Key::kZ1010); }

  void update(float dt) override {
    // Leaves without the base update, so on a later run the hero is neither sent HOLD_PLAYER nor
    // noted as held.
    if (alreadyRun_) return onTransition(kSkip);
    ZoneAI::ScriptStates::playerHoldStartState::update(dt);
  }

 private:
  bool alreadyRun_ = false;
};

// The captain comes in by his own way, and the camera goes with him.
class bossAction : public FSM::State {
 public:
  void onEnter() override { boss_ = captain(); }

  void update(float) override {
    // Without a captain the camera keeps its place and the scene goes on; the later states that
    // look for him pass over his absence too.
    if (boss_) {
      ZoneAI::enterAt(*boss_, kCaptainPoint, kCaptainChain);
      Play::getGameCamera()->setTarget(boss_);
    }
    onTransition();
  }

 private:
  RefPtr<Monster> boss_;
};

// Shuts the door behind the troops.
struct BigDoorCloseState : FSM::State {
  void onEnter() override {
    if (zaldNode* door = PlayLayer::named(ZoneAI::kEntranceDoor)) door->send(Message::TRIGGER);
  }
};

// Over when the captain is near the end of his way, or has stopped short of it.
class bossMoveWaitState : public FSM::StateOf<Zone> {
 public:
  void onEnter() override {
    boss_ = captain();
    const std::vector<int> way = owner().getGuideChain(kCaptainChain);
    // Without chain 12 the target is the origin, and unless the captain happens to be near it, the
    // standstill check is what ends the wait.
    target_ = way.empty() ? Vec2{} : owner().getGuideInfo(way.back());
    standstill_ = {};
  }

  void update(float dt) override {
    constexpr float kReach = 5;
    if (!boss_ || boss_->getPosition().distance(target_) < kReach ||
        standstill_.isOver(boss_->getPosition(), dt))
      return onTransition();
    State::update(dt);
  }

 private:
  RefPtr<Monster> boss_;
  Vec2 target_;
  ZoneAI::Standstill standstill_;
};

// The values are the indices the states get from the order of the addState calls. The two endings
// overlap because an engine holds just one of them: index 15 is kHoldEnd in one and kSuprise in
// the other, 16 is the attack in both, and 17 is kResumeAll in one but kBeforeEscape in the other.
// A state added to the shared part shifts both endings, and needs its own entry before kHoldEnd.
enum Child {
  kStart,
  kHoldStart,
  kBeforePan,
  kCameraMoveRequest,
  kCameraMoveWait,
  kAfterPan,
  kResumeAllEnemy,
  kEnemyAction,
  kBossAction,
  kBossEnters,
  kBigDoorClose,
  kBossMoveWait,
  kBossOrder,
  kCameraMoveRequest2,
  kCameraMoveWait2,
  // Then one ending or the other.
  kHoldEnd,
  kAllEnemyStartAttack,
  kResumeAll,
  kSuprise = kHoldEnd,
  kEscapeAttack = kAllEnemyStartAttack,
  kBeforeEscape,
  kEscape,
  kEscapeCheck,
  kEscapeResumeAll,
};

// The scene up to the moment the captain has given his orders and the camera is back on the hero.
FSM::Package& addScene(FSM::Package& root, Child skipTo) {
  root.addState(new FSM::State, true)->addEventTransition(kHoldStart, Message::START_ZONE_SCRIPT);
  auto* hold = root.addState(new playerHoldStartState);
  hold->addNormalTransition(kBeforePan);
  // This is kSkip, the second transition. skipTo names a state that the caller has yet to add, so
  // it must belong to the ending the caller goes on to build.
  hold->addNormalTransition(skipTo);
  root.addState(new FSM::State)->addTimerTransition(kCameraMoveRequest, 0.5f);
  root.addState(new cameraMoveRequestState(guidePoint(ZoneAI::kEntranceViewPoint), kPanSpeed))
      ->addNormalTransition(kCameraMoveWait);
  root.addState(new cameraMoveWaitState(guidePoint(ZoneAI::kEntranceViewPoint)))
      ->addNormalTransition(kAfterPan);
  root.addState(new FSM::State)->addTimerTransition(kResumeAllEnemy, 0.1f);
  // Wakes the enemies alone: they have to walk in while the hero is still held.
  root.addState(new ZoneAI_CommonPackage::resumeAllEnemyState)->addNormalTransition(kEnemyAction);
  root.addState(new enemyAction({Role::kSoldier, Role::kMagician}, {1, 2}))->addNormalTransition(kBossAction);
  root.addState(new bossAction)->addNormalTransition(kBossEnters);
  root.addState(new FSM::State)->addTimerTransition(kBigDoorClose, 2);
  root.addState(new BigDoorCloseState)->addTimerTransition(kBossMoveWait, 0.5f);
  root.addState(new bossMoveWaitState)->addNormalTransition(kBossOrder);
  root.addState(new bossOrderState)->addNormalTransition(kCameraMoveRequest2);
  root.addState(new cameraMoveRequestState2(heroPosition(), kHurrySpeed))
      ->addNormalTransition(kCameraMoveWait2);
  // kHoldEnd stands for index 15 here, so in the easy version this leads to kSuprise.
  root.addState(new cameraMoveWaitState2(heroPosition()))->addNormalTransition(kHoldEnd);
  return root;
}

}  // namespace

FSM::EnginePtr ZoneAI::Intro_10_10::create(Node* zone) {
  auto engine = std::make_unique<Intro_10_10>(zone);
  FSM::Package& root = addScene(engine->root(), kResumeAll);
  // The hero is let go before the enemies are set on him.
  root.addState(new playerHoldEndState)->addNormalTransition(kAllEnemyStartAttack);
  root.addState(new AllEnemyStartAttackState({Role::kSoldier, Role::kMagician}))
      ->addNormalTransition(FSM::kLeave);
  root.addState(new ZoneAI_CommonPackage::resumeAllActorState)->addNormalTransition(FSM::kLeave);
  return engine;
}

// The hero is not released: he runs on by himself, and the next room takes him on.
FSM::EnginePtr ZoneAI::Intro_10_10::create_forEasy(Node* zone) {
  auto engine = std::make_unique<Intro_10_10>(zone);
  // kEscapeResumeAll is index 20. Passing kResumeAll, which is 17, would land on kBeforeEscape in
  // this ending and send the hero running on later visits too.
  FSM::Package& root = addScene(engine->root(), kEscapeResumeAll);
  root.addState(new playerSupriseState)->addNormalTransition(kEscapeAttack);
  root.addState(new AllEnemyStartAttackState({Role::kSoldier, Role::kMagician}))
      ->addNormalTransition(kBeforeEscape);
  root.addState(new FSM::State)->addTimerTransition(kEscape, 1);
  // No RELEASE_PLAYER is sent on this path, so the engine still counts the hero as held, and a
  // thaw during the run does not release him.
  root.addState(new Player_Move_To_TargetPosition_State(kEscapeChain))->addNormalTransition(kEscapeCheck);
  root.addState(new Player_PosCheck_For_MoveToTargetPosition_State(kEscapePoint))
      ->addNormalTransition(FSM::kLeave);
  root.addState(new ZoneAI_CommonPackage::resumeAllActorState)->addNormalTransition(FSM::kLeave);
  return engine;
}

}  // namespace AI
