/*
 * Builds five ending scenes, each as a chain of states that begins with a setup state, plays its
 * part and ends in MoveToLobbyState. Each create adds the states in the order of its enumerators,
 * because transitions name a state by that number. Where a package carries the text, the steps
 * added to it run alongside the text; elsewhere the text is a step of its own. Pictures are made
 * in setup and found again by name in later states, so the names on both sides must match.
 */
#include "enemies/monster.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "level/game_camera.h"
#include "level/play_layer.h"
#include "level/region.h"
#include "level/scripts/ending_frame.h"
#include "level/scripts/ending_scripts.h"
#include "level/scripts/script_states.h"

namespace AI::ZoneAI {
namespace {

using FSM::Steps;
using ScriptStates::guidePoint;
using ScriptStates::heroPosition;
using ScriptStates::kHurrySpeed;
using ScriptStates::kPanSpeed;
using ScriptStates::playLayerNode;
using namespace ZoneAI_CommonPackage;
namespace ani = zald::ani;

// Just above zero, so the setup states hand over almost at once: a single frame at 60 a second,
// about 0.017 seconds, is already longer.
constexpr float kOpeningSeconds = 0.0001f;
// The time between the start of the closing and the lobby. Ending05 keeps its own clock instead.
constexpr float kClosingSeconds = 3;

}  // namespace

namespace NS_Ending01 {

using ScriptStates::MoveToLobbyState;

// Opens on the room, and holds the hero.
class EndingSetupState : public FSM::Package {
 public:
  void onEnter() override {
    holdSent_ = false;
    openCurtain();
    Package::onEnter();
  }

  void update(float dt) override {
    // std::exchange returns the old value, so the first update after entry sends the hold and
    // later ones do not.
    if (!std::exchange(holdSent_, true)) Play::sendToHero(Message::HOLD_PLAYER);
    Package::update(dt);
  }

 private:
  bool holdSent_ = false;
};

// Closes the scene once the assistant has left past the guide point, or has gone.
class PositionCheckState_forLabChiefA : public FSM::Package {
 public:
  void onEnter() override {
    exitX_ = Play::getGuideInfo(kExitPoint).x;
    timer_ = 0;
    Package::onEnter();
  }

  void update(float dt) override {
    timer_ += dt;
    // Looks about ten times a second rather than on each frame.
    if (timer_ > 0.1f) {
      timer_ = 0;
      const Node* assistant = PlayLayer::named("labchiefA");
      // The assistant is looked up afresh for each check, as it may be gone by then, and the null
      // test must come first. With the exit at 900, an x of 900 still waits and 901 closes the
      // scene.
      if (!assistant || exitX_ < assistant->getPositionX()) {
        closeCurtain();
        return onTransition();
      }
    }
    Package::update(dt);
  }

 private:
  static constexpr int kExitPoint = 10;

  float exitX_ = 0;
  float timer_ = 0;
};

}  // namespace NS_Ending01

FSM::EnginePtr Ending01::create(Node* zone) {
  using namespace NS_Ending01;
  enum Child { kSetup, kResumeAllEnemy, kText };
  enum TextChild { kPositionCheck, kBeforeLeaving, kMoveToLobby };

  auto engine = std::make_unique<Ending01>(zone);
  FSM::Package& root = engine->root();
  root.addState(new EndingSetupState, true)->addTimerTransition(kResumeAllEnemy, kOpeningSeconds);
  // Sends no release to the hero, so the hold from the setup state is not lifted here.
  root.addState(new resumeAllEnemyState)->addNormalTransition(kText);
  auto* text = root.addState(textAfterAWhile(EndingText::kSpecimen));
  text->addState(new PositionCheckState_forLabChiefA, true)->addNormalTransition(kBeforeLeaving);
  text->addState(new FSM::Package)->addTimerTransition(kMoveToLobby, kClosingSeconds);
  text->addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);
  return engine;
}

namespace NS_Ending02 {

using ScriptStates::MoveToLobbyState;

using EndingSetupState = ScriptStates::EndingStartState;
using FadeScreenState = ScriptStates::EndingCloseState;

}  // namespace NS_Ending02

FSM::EnginePtr Ending02::create(Node* zone) {
  using namespace NS_Ending02;
  enum Child { kSetup, kResumeAllEnemy, kSupper, kFadeScreen, kMoveToLobby };

  auto engine = std::make_unique<Ending02>(zone);
  FSM::Package& root = engine->root();
  root.addState(new EndingSetupState, true)->addTimerTransition(kResumeAllEnemy, kOpeningSeconds);
  root.addState(new resumeAllEnemyState)->addNormalTransition(kSupper);
  // There is no timer here: the supper lasts until a DIE event comes, however long that takes.
  root.addState(new FSM::State)->addEventTransition(kFadeScreen, Message::DIE);
  root.addState(new FadeScreenState)->addTimerTransition(kMoveToLobby, kClosingSeconds);
  root.addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);
  return engine;
}

// Vesk seems to float in the dark, until the king shows around him.
namespace NS_Ending03 {

using ScriptStates::EndingCloseState;
using ScriptStates::MoveToLobbyState;

class EndingStartState : public ScriptStates::EndingStartState {
  void setup() override {
    zald::Effect& king = addPicture(EffectId::kEndingBlackKing, {}, 1);
    king.setName("slime_back");
    king.setOpacity(0);
    enlarge(king);
    // Puts the king half his width in from the right edge: an edge at 1280 and a width of 800 give
    // 880.
    king.setPositionX(onScreen(1, 0).x - king.getViewSize().width / 2);
    zald::Effect& vesk = addPicture(EffectId::kEndingAdrift, onScreen(0.5f, 0.8f));
    vesk.setName("player_body");
    // Taken from the king's scale after he has been enlarged: 2.5 for him gives 1 for Vesk.
    vesk.setViewScale(king.getViewScale() * 0.4f);
  }
};

// The pictures of the scene, found by name.
class PictureScene : public FSM::Stepped<FSM::Package> {
 public:
  void onEnter() override {
    // Found before Stepped::onEnter, so that the pointers are set by the time the steps run.
    slimeBack_ = findPicture("slime_back");
    playerBody_ = findPicture("player_body");
    Stepped::onEnter();
  }

  void onExit() override {
    Stepped::onExit();
    slimeBack_ = playerBody_ = nullptr;
  }

 protected:
  zald::Effect* slimeBack_ = nullptr;
  zald::Effect* playerBody_ = nullptr;
};

// The king shows around him.
class Scene1State : public PictureScene {
  void onEnter() override {
    PictureScene::onEnter();
    if (slimeBack_) slimeBack_->setOpacity(0);
  }

  FSM::Steps steps() override {
    // Without the picture the steps end at once, and the ending goes on to its text.
    if (!slimeBack_) co_return;
    co_await FSM::moreThan(2);                 // phase 0
    co_await overTime([this](float seconds) {  // phase 1
      fadeIn(*slimeBack_, seconds, 0.5f);
      return isOpaque(*slimeBack_);
    });
    co_await FSM::moreThan(2);  // phase 2
    // phase 3: the steps are done, and the state leaves.
  }
};

// And fades away again.
class Scene2State : public PictureScene {
  void onExit() override {
    // Must come before PictureScene::onExit, which clears the pointer.
    if (slimeBack_) slimeBack_->setVisible(false);
    PictureScene::onExit();
  }

  FSM::Steps steps() override {
    if (!slimeBack_) co_return;
    co_await overTime([this](float seconds) {  // phase 0
      fadeOut(*slimeBack_, seconds, 0.8f);
      return isClear(*slimeBack_);
    });
    // phase 1: the steps are done, and the state leaves.
  }
};

}  // namespace NS_Ending03

FSM::EnginePtr Ending03::create(Node* zone) {
  using namespace NS_Ending03;
  enum Child { kStart, kBeforeScene, kScene1, kText, kScene2, kClose, kMoveToLobby };

  auto engine = std::make_unique<Ending03>(zone);
  FSM::Package& root = engine->root();
  root.addState(new EndingStartState, true)->addTimerTransition(kBeforeScene, kOpeningSeconds);
  root.addState(new FSM::State)->addTimerTransition(kScene1, 2);
  root.addState(new Scene1State)->addNormalTransition(kText);
  // Scene1State does not hide the king as it leaves, so he stays in view with the text until
  // Scene2State fades him out.
  root.addState(passingText(EndingText::kSwallowed))->addNormalTransition(kScene2);
  root.addState(new Scene2State)->addNormalTransition(kClose);
  root.addState(new EndingCloseState)->addTimerTransition(kMoveToLobby, kClosingSeconds);
  root.addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);
  return engine;
}

// The new slime has not forgotten its trade.
namespace NS_Ending04 {

using ScriptStates::EndingCloseState;
using ScriptStates::MoveToLobbyState;

class EndingStartState : public ScriptStates::EndingStartState {
  void setup() override {
    zald::Effect& slime = addPicture(EffectId::kEndingSlime, onScreen(0.5f, 0.5f), 1);
    slime.setName("slime");
    // Takes half the height off y, so that a picture standing on its origin is centred: 360 with a
    // height of 200 becomes 260.
    slime.setPositionY(slime.getPositionY() - slime.getViewSize().height / 2);
  }
};

// The slime hops and sweeps to its routine for half a minute.
class Scene1State : public FSM::Package {
 public:
  void onEnter() override {
    slime_ = findPicture("slime");
    phase_ = 0;
    stageTimer_ = stepTimer_ = 0;
    current_ = 0;
    Package::onEnter();
  }

  void update(float dt) override {
    stepTimer_ += dt;
    // The current motion is over once its own seconds have passed. Motion 0, a rest, is not struck
    // on entry, so the first move is the hop after one second. The index wraps at the end: one
    // round takes about 12.2 seconds, so the 30 seconds hold two rounds and part of a third.
    if (kMotions[current_].seconds <= stepTimer_) {
      stepTimer_ = 0;
      current_ = (current_ + 1) % std::size(kMotions);
      if (slime_) strike(*slime_, kMotions[current_].pose);
    }
    if (phase_ == 0) {
      stageTimer_ += dt;
      if (stageTimer_ > kSeconds) {
        stageTimer_ = 0;
        // Leaving is put off to the next update, which may still strike one last motion.
        phase_ = 1;
      }
    } else {
      return onTransition();
    }
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    slime_ = nullptr;
  }

 private:
  enum Pose { kRest, kHop, kSweepLeft, kSweepRight };
  struct Motion {
    Pose pose;
    float seconds;  // Before the next one.
  };
  // clang-format off
  static constexpr Motion kMotions[] = {
      {kRest, 1},   {kHop, .7f},        {kRest, .3f}, {kSweepLeft, .7f},  {kRest, .3f}, {kHop, .3f},
      {kRest, .1f}, {kHop, .3f},        {kRest, .1f}, {kSweepLeft, .1f},  {kRest, .1f}, {kHop, 2},
      {kRest, 1},   {kSweepLeft, .1f},  {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepRight, .5f},
      {kRest, .1f}, {kSweepRight, .1f}, {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepLeft, .5f},
      {kRest, .1f}, {kSweepLeft, .1f},  {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepRight, .1f},
      {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepLeft, .1f},  {kRest, .1f}, {kHop, .1f},
      {kRest, .1f}, {kHop, 2}};
  // clang-format on
  static constexpr float kSeconds = 30;

  // A rest returns early and so makes no sound. For a sweep, abs drops the old facing before the
  // sign is chosen: from a scale of -1.5, a sweep to the left gives 1.5 and one to the right -1.5.
  // A hop keeps the facing it finds.
  static void strike(zald::Effect& slime, Pose pose) {
    if (pose == kRest) return slime.runAniOnce(ani::kIdle);
    if (pose != kHop) slime.setScaleX(std::abs(slime.getScaleX()) * (pose == kSweepRight ? -1 : 1));
    slime.runAniOnce(pose == kHop ? ani::kSkill1 : ani::kSkill2);
    playFX(Sound::fx_WhooshFast_03);
  }

  zald::Effect* slime_ = nullptr;
  int phase_ = 0;
  // Runs through the whole scene, while stepTimer_ starts again with each motion.
  float stageTimer_ = 0;
  float stepTimer_ = 0;
  size_t current_ = 0;
};

}  // namespace NS_Ending04

FSM::EnginePtr Ending04::create(Node* zone) {
  using namespace NS_Ending04;
  enum Child { kStart, kBeforeText, kText };
  enum TextChild { kScene1, kClose, kMoveToLobby };

  auto engine = std::make_unique<Ending04>(zone);
  FSM::Package& root = engine->root();
  root.addState(new EndingStartState, true)->addTimerTransition(kBeforeText, kOpeningSeconds);
  root.addState(new FSM::State)->addTimerTransition(kText, 2);
  auto* text = root.addState(textAfterAWhile(EndingText::kBatSlime));
  // A child of the text package, so the slime keeps to its routine while the text comes up.
  text->addState(new Scene1State, true)->addNormalTransition(kClose);
  text->addState(new EndingCloseState)->addTimerTransition(kMoveToLobby, kClosingSeconds);
  text->addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);
  return engine;
}

namespace NS_Ending05 {

using ScriptStates::AllEnemyStartAttackState;
using ScriptStates::cameraMoveRequestState;
using ScriptStates::cameraMoveRequestState2;
using ScriptStates::cameraMoveWaitState;
using ScriptStates::cameraMoveWaitState2;
using ScriptStates::enemyAction;
using ScriptStates::MoveToLobbyState;

// Vesk is out of the fight for good.
class EndingStartState : public ScriptStates::EndingStartState {
  void setup() override {
    // An inactive Box2D body takes no part in collisions, so the fight passes the hero by.
    if (zaldB2Node* hero = Play::getPlayerB2Node()) hero->setActiveB2Body(false);
  }
};

using Scene1State = ScriptStates::ScenePackage;

struct CameraShake : ScriptStates::CameraShake {
  CameraShake() : ScriptStates::CameraShake(Start::kWhenStill) {}
};

// The ships break in through the door.
struct RemoveDoorState : FSM::State {
  void update(float) override {
    // A missing door is passed over, and the scene goes on.
    if (zaldNode* door = PlayLayer::named(kEntranceDoor)) {
      door->dead();
      playFX(Sound::fx_DieBoss_01);
    }
    onTransition();
  }
};

// The king wakes to welcome them, and the camera goes with him.
struct HannibalWakeUPState : FSM::State {
  void update(float) override {
    // If the king is not there, the camera keeps its old target and the state still leaves.
    if (zaldNode* king = PlayLayer::named("han")) {
      king->send(Message::RESUME);
      king->send(Message::TRIGGER);
      Play::getGameCamera()->setTarget(king);
    }
    onTransition();
  }
};

// Keeps its own clock, and stops the world as it leaves.
class EndingCloseState : public ScriptStates::EndingCloseState {
 public:
  void onEnter() override {
    timer_ = 0;
    ScriptStates::EndingCloseState::onEnter();
  }

  void update(float dt) override {
    timer_ += dt;
    if (timer_ > 2.5f) {
      // The scene set the physics going again through resumeAllEnemyState, so the world is stopped
      // here before the lobby is asked for.
      stopPhysics();
      return onTransition();
    }
    Package::update(dt);
  }

 private:
  float timer_ = 0;
};

}  // namespace NS_Ending05

FSM::EnginePtr Ending05::create(Node* zone) {
  using namespace NS_Ending05;
  enum Child { kStart, kBeforeScene, kScene1, kClose, kMoveToLobby };
  enum SceneChild {
    kFirstShake,
    kAfterFirst,
    kSecondShake,
    kAfterSecond,
    kThirdShake,
    kCameraMoveRequest,
    kCameraMoveWait,
    kShakeAtTheDoor,
    kRemoveDoor,
    kResumeAllEnemy,
    kEnemyAction,
    kCameraMoveRequest2,
    kCameraMoveWait2,
    kText,
    kBeforeWakeUp,
    kHannibalWakeUp,
    kBeforeAttack,
    kAllEnemyStartAttack,
  };

  auto engine = std::make_unique<Ending05>(zone);
  FSM::Package& root = engine->root();
  root.addState(new EndingStartState, true)->addTimerTransition(kBeforeScene, kOpeningSeconds);
  root.addState(new FSM::State)->addTimerTransition(kScene1, 2);
  auto* scene = root.addState(new Scene1State);
  // Taken when the last child ends the package with kLeave.
  scene->addNormalTransition(kClose);
  // A normal transition, where the other endings use a timer, since this closing state counts its
  // own 2.5 seconds.
  root.addState(new EndingCloseState)->addNormalTransition(kMoveToLobby);
  root.addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);

  // Three shakes with a second's rest between them come before the camera turns to the entrance.
  scene->addState(new CameraShake, true)->addNormalTransition(kAfterFirst);
  scene->addState(new FSM::State)->addTimerTransition(kSecondShake, 1);
  scene->addState(new CameraShake)->addNormalTransition(kAfterSecond);
  scene->addState(new FSM::State)->addTimerTransition(kThirdShake, 1);
  scene->addState(new CameraShake)->addNormalTransition(kCameraMoveRequest);
  scene->addState(new cameraMoveRequestState(guidePoint(kEntranceViewPoint), kPanSpeed))
      ->addNormalTransition(kCameraMoveWait);
  scene->addState(new cameraMoveWaitState(guidePoint(kEntranceViewPoint)))
      ->addNormalTransition(kShakeAtTheDoor);
  // The fourth shake waits until the camera has arrived. The door goes next, and the enemies are
  // unfrozen after that, so that they find the way open.
  scene->addState(new CameraShake)->addNormalTransition(kRemoveDoor);
  scene->addState(new RemoveDoorState)->addNormalTransition(kResumeAllEnemy);
  scene->addState(new resumeAllEnemyState)->addNormalTransition(kEnemyAction);
  scene->addState(new enemyAction({Role::kScoutShip}, {1}))->addNormalTransition(kCameraMoveRequest2);
  scene->addState(new cameraMoveRequestState2(playLayerNode("han"), kHurrySpeed))
      ->addNormalTransition(kCameraMoveWait2);
  // Watches the king's node rather than a guide point. The name must be the one that the request
  // above and HannibalWakeUPState use.
  scene->addState(new cameraMoveWaitState2(playLayerNode("han")))->addNormalTransition(kText);
  scene->addState(lastingText(EndingText::kHannibalsGuest))->addNormalTransition(kBeforeWakeUp);
  // The two timed packages hold the scene for 2.5 seconds before the king wakes and for 3.5 before
  // the ships attack.
  scene->addState(new FSM::Package)->addTimerTransition(kHannibalWakeUp, 2.5f);
  scene->addState(new HannibalWakeUPState)->addNormalTransition(kBeforeAttack);
  scene->addState(new FSM::Package)->addTimerTransition(kAllEnemyStartAttack, 3.5f);
  scene->addState(new AllEnemyStartAttackState({Role::kScoutShip}))->addNormalTransition(FSM::kLeave);
  return engine;
}

}  // namespace AI::ZoneAI
