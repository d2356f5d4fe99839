/*
 * Plays a one-time scene in which the hero is held at the far bank, walks to the bridgehead and
 * swings his weapon before the bridge is blown up. The outer chain waits for START_ZONE_SCRIPT,
 * unfreezes the room and enters CheckFlag_for_OncePlay, whose children are the steps of the scene.
 * A step hands over by naming the number of the next, so the enumerators in create have to follow
 * the order in which the states are added. The first step holds the hero and the last releases
 * him.
 */
#include "level/scripts/bridge.h"

#include "framework/game_object_manager.h"
#include "level/game_camera.h"
#include "level/objects/object.h"
#include "level/scripts/common_states.h"
#include "level/scripts/script_states.h"
#include "player/hero/player_node.h"

namespace AI::NS_LEVEL_001_10_09 {
namespace {

namespace ani = zald::ani;
using ZoneAI::ScriptStates::HeroCommandState;

enum GuidePoint { kFarBank = 1, kBridgehead = 12, kBridgeView = 21, kGap = 31 };
constexpr int kChainToBridgehead = 0;

// False while there is no hero, so the waits of the attack gesture simply go on.
bool heroPlays(ani::eIdx front, ani::eIdx side, ani::eIdx back) {
  const playerNode* hero = Play::getPC();
  return hero && (hero->isRunAni(front) || hero->isRunAni(side) || hero->isRunAni(back));
}

}  // namespace

using ZoneAI::ScriptStates::Player_Move_To_TargetPosition_State;
using ZoneAI::ScriptStates::Player_PosCheck_For_MoveToTargetPosition_State;
using Camera_Move_Request_State = ZoneAI::ScriptStates::cameraMoveRequestState;
using Camera_Move_To_Player_Request_State = ZoneAI::ScriptStates::cameraMoveRequestState;
using Camera_PosCheck_State = ZoneAI::ScriptStates::cameraMoveWaitState;
using Camera_PosCheck_For_MoveToPlayer_State = ZoneAI::ScriptStates::cameraMoveWaitState;

// Plays its children the first time the hero comes, and goes back to the start on later visits.
class CheckFlag_for_OncePlay : public FSM::Package {
 public:
  void onEnter() override {
    // The flag is asked once per entry. On a later visit update leaves before Package::update, so
    // no step gets an update.
    alreadyRun_ = !ZoneAI::ScriptStates::isFirstRun(blackboard(), Key::kLv001_1009);
    Package::onEnter();
  }

  void update(float dt) override {
    if (alreadyRun_) return onTransition();
    Package::update(dt);
  }

 private:
  bool alreadyRun_ = false;
};

// The hero plays freely until he has come up to the far bank, where he is held.
class Player_PosCheck_And_Stop_State : public HeroCommandState {
 public:
  Player_PosCheck_And_Stop_State() : HeroCommandState({Message::HOLD_PLAYER}) {}

  void onEnter() override { target_ = Play::getGuideInfo(kFarBank); }

  void update(float dt) override {
    // Until the hero's y reaches that of the guide point, just State::update runs and the hold
    // given to the constructor waits. With the point at 800, a hero at 799 still plays freely and
    // one at 800 does not.
    if (target_.y <= Play::getPlayerPosition().y) return HeroCommandState::update(dt);
    State::update(dt);
  }

 private:
  Vec2 target_;
};

// Two swings of the weapon at the bridge, whichever way the hero faces.
class Player_AttackGesture_State : public FSM::State {
 public:
  void onEnter() override {
    phase_ = 0;
    gestureCount_ = 0;
    timer_ = 0;
  }

  // Phases 0 to 3 make up one swing: ask for it, see it start, see the hero idle again, rest for
  // half a second. Phase 1 is needed because the hero may still be idle right after the message,
  // and the swing would then count as over before it began.
  void update(float dt) override {
    switch (phase_) {
      case 0:
        Play::sendToHero(Message::ATTACK_GESTURE);
        phase_ = 1;
        break;
      case 1:
        if (heroPlays(ani::kAttackFront, ani::kAttackSide, ani::kAttackBack)) phase_ = 2;
        break;
      case 2:
        if (heroPlays(ani::kIdleFront, ani::kIdleSide, ani::kIdleBack)) phase_ = 3;
        break;
      case 3:
        timer_ += dt;
        if (timer_ > 0.5f) {
          timer_ = 0;
          // After the first swing the count is 1 and phase 0 comes round again. After the second
          // it is 2, and phase 4 leaves.
          phase_ = ++gestureCount_ <= 1 ? 0 : 4;
        }
        break;
      default: return onTransition();
    }
    State::update(dt);
  }

 private:
  int phase_ = 0;
  int gestureCount_ = 0;
  float timer_ = 0;
};

struct Camera_Follow_Player_State : FSM::State {
  void update(float) override {
    Play::getGameCamera()->setTarget(Play::getPlayerNode());
    onTransition();
  }
};

// A blast at the gap, and the bridge falls.
struct Bridge_Explosion_State : FSM::State {
  void update(float) override {
    Play::addChildToPlayLayer(zald::Object::create(Play::getGuideInfo(kGap), ObjectIdx::kBridgeGap),
                              common::playLayerIdx::kPlay);
    // A missing bridge, or a node of another type, gives null here, and the scene goes on without
    // it.
    if (auto* bridge = dynamic_cast<zaldNode*>(Play::getBottomLayer()->getChildByName("bridge")))
      bridge->send(Message::DIE);
    onTransition();
  }
};

}  // namespace AI::NS_LEVEL_001_10_09

namespace AI::ZoneAI {

FSM::EnginePtr Level001_10_09::create(Node* zone) {
  using namespace NS_LEVEL_001_10_09;
  using ScriptStates::guidePoint;
  using ScriptStates::heroPosition;
  enum Child { kStart, kResumeAll, kCheckFlag };
  enum Scene {
    kPosCheckAndStop,
    kBeforeWalk,
    kMoveToTarget,
    kPosCheckForTarget,
    kBeforeSwing,
    kAttackGesture,
    kAfterSwing,
    kCameraMoveRequest,
    kCameraPosCheck,
    kBeforeBlast,
    kBridgeExplosion,
    kAfterBlast,
    kCameraToPlayerRequest,
    kCameraPosCheckForPlayer,
    kBeforeFollow,
    kCameraFollowPlayer,
    kBeforeRelease,
    kSceneResumeAll,
  };

  auto engine = std::make_unique<Level001_10_09>(zone);
  FSM::Package& root = engine->root();
  root.addState(new FSM::State, true)->addEventTransition(kResumeAll, Message::START_ZONE_SCRIPT);
  // The room is unfrozen before the scene, so that the hero can walk up to the far bank.
  root.addState(new ZoneAI_CommonPackage::resumeAllActorState)->addNormalTransition(kCheckFlag);
  auto* scene = root.addState(new CheckFlag_for_OncePlay);
  scene->addNormalTransition(kStart);

  scene->addState(new Player_PosCheck_And_Stop_State, true)->addNormalTransition(kBeforeWalk);
  // The plain states in this scene are pauses. They come to 9.9 seconds in all, besides the
  // walking, the swings and the camera's travel.
  scene->addState(new FSM::State)->addTimerTransition(kMoveToTarget, 1.5f);
  scene->addState(new Player_Move_To_TargetPosition_State(kChainToBridgehead))
      ->addNormalTransition(kPosCheckForTarget);
  scene->addState(new Player_PosCheck_For_MoveToTargetPosition_State(kBridgehead))
      ->addNormalTransition(kBeforeSwing);
  scene->addState(new FSM::State)->addTimerTransition(kAttackGesture, 1.5f);
  scene->addState(new Player_AttackGesture_State)->addNormalTransition(kAfterSwing);
  scene->addState(new FSM::State)->addTimerTransition(kCameraMoveRequest, 0.5f);
  scene->addState(new Camera_Move_Request_State(guidePoint(kBridgeView), ScriptStates::kPanSpeed))
      ->addNormalTransition(kCameraPosCheck);
  // The wait must be given the same point as the request above, or it would watch for a place that
  // the camera is not heading for.
  scene->addState(new Camera_PosCheck_State(guidePoint(kBridgeView)))->addNormalTransition(kBeforeBlast);
  scene->addState(new FSM::State)->addTimerTransition(kBridgeExplosion, 1);
  scene->addState(new Bridge_Explosion_State)->addNormalTransition(kAfterBlast);
  scene->addState(new FSM::State)->addTimerTransition(kCameraToPlayerRequest, 5);
  scene->addState(new Camera_Move_To_Player_Request_State(heroPosition(), ScriptStates::kHurrySpeed))
      ->addNormalTransition(kCameraPosCheckForPlayer);
  scene->addState(new Camera_PosCheck_For_MoveToPlayer_State(heroPosition()))
      ->addNormalTransition(kBeforeFollow);
  scene->addState(new FSM::State)->addTimerTransition(kCameraFollowPlayer, 0.2f);
  scene->addState(new Camera_Follow_Player_State)->addNormalTransition(kBeforeRelease);
  scene->addState(new FSM::State)->addTimerTransition(kSceneResumeAll, 0.2f);
  // Ends the hold of the first step. Leaving the package then takes the outer chain back to
  // kStart, ready for another START_ZONE_SCRIPT.
  scene->addState(new ZoneAI_CommonPackage::resumeAllActorState)->addNormalTransition(FSM::kLeave);
  return engine;
}

}  // namespace AI::ZoneAI
