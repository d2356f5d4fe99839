/*
 * Plays three endings, each assembled in a create function as a tree of states joined by
 * transitions. In the first two, a start state puts named pictures on the HUD, and the scene
 * states look them up, run a coroutine of timed phases over them and leave when it is done. The
 * third leaves the hero to the player until he passes a guide point, then holds him for a camera
 * scene and closes during the fight. States are added in the order of the enum whose values the
 * transitions use, so the two must be changed together.
 */
#include "enemies/monster.h"
#include "framework/achievements.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "level/game_camera.h"
#include "level/scripts/ending_frame.h"
#include "level/scripts/ending_scripts.h"
#include "level/scripts/script_states.h"
#include "player/hud/ui_layer.h"

namespace AI::ZoneAI {
namespace {

using FSM::Steps;
using ScriptStates::guidePoint;
using ScriptStates::heroPosition;
using ScriptStates::kHurrySpeed;
using ScriptStates::kPanSpeed;
using ScriptStates::playLayerNode;
using namespace ZoneAI_CommonPackage;
using common::AchivementProcessWrapper;
using FSM::moreThan;
using FSM::nextUpdate;
using zald::Effect;
namespace ani = zald::ani;

enum Achievement { kWokenByTheGem = 9, kBackInDaylight = 10 };
// Just above zero, so the start state gives way almost as soon as its pictures are set up.
constexpr float kOpeningSeconds = 0.0001f;
constexpr float kClosingSeconds = 3;

void moveUp(Node& picture, float distance) { picture.setPositionY(picture.getPositionY() + distance); }

// The height is tested before each wait, so a picture already below it stays put, and the last
// step may end a little under the mark. The reference is kept across waits, so the picture has to
// outlive these steps.
Steps sink(Node& picture, float height, float speed) {
  while (picture.getPositionY() >= height) {
    const float dt = co_await nextUpdate();
    moveUp(picture, -speed * dt);
  }
}

// Null is accepted here and in stopAni, because onExit also runs for a scene whose pictures were
// not found.
void hide(Effect* picture) {
  if (picture) picture->setVisible(false);
}

void stopAni(std::initializer_list<Effect*> pictures) {
  for (Effect* picture : pictures) {
    if (picture) picture->stopAni();
  }
}

}  // namespace

// Killed by the meditator, who draws out the soul and sends it to a grave.
namespace NS_Ending10 {

using ScriptStates::EndingCloseState;
using ScriptStates::MoveToLobbyState;

constexpr int kTextTag = 88888;

// The tag is how Scene2State finds the text of the scene before it on the HUD, to hide it before
// the grave appears.
EndingScriptViewState* taggedText(EndingText text) {
  auto* state = passingText(text);
  state->tag = kTextTag;
  return state;
}

class EndingStartState : public ScriptStates::EndingStartState {
  void setup() override {
    Effect& meditator = addPicture(EffectId::kEndingMeditator, {});
    meditator.setName("mex_back");
    enlarge(meditator);
    const Size size = meditator.getViewSize();
    // Half the screen less half the picture: on a screen 800 wide, a view of 300 goes to 400 - 150
    // = 250. The body below is placed by the same view, at seven tenths of its height.
    meditator.setPositionX(onScreen(0.5f, 0).x - size.width / 2);
    Effect& body = addPicture(EffectId::kEndingLevitating, {onScreen(0.5f, 0).x, size.height * 0.7f});
    body.setName("player_body");
    body.setOpacity(0);
    body.setViewScale(meditator.getViewScale() * 0.4f);
  }
};

// The soul is drawn out of the body and rises off the screen.
class Scene1State : public FSM::Stepped<FSM::Package> {
 public:
  // The pictures are found and made before the base class is entered, so the steps have them from
  // their first phase on.
  void onEnter() override {
    mexBack_ = findPicture("mex_back");
    playerBody_ = findPicture("player_body");
    if (playerBody_) {
      playerBody_->setOpacity(0);
      // The charge is a child of the body and shares its place, while the soul below goes on the
      // HUD at the body's position, so that it can rise and leave the body behind.
      charge_ = &addPicture(EffectId::kGemCharge, {}, 0, playerBody_);
      charge_->setName("charge");
      charge_->setVisible(false);
      charge_->runAniRepeat(ani::kIdle);
      charge_->setViewScale(playerBody_->getViewScale());
      charge2_ = &addPicture(EffectId::kEndingRisingSoul, playerBody_->getPosition());
      charge2_->setName("charge2");
      charge2_->setViewScale(playerBody_->getViewScale());
      charge2_->setViewColor(1, 0, 0, 1);
      charge2_->setVisible(false);
    }
    Stepped::onEnter();
  }

  // The base class is left first, because the steps hold references to these pictures. The
  // pictures are hidden and stopped but stay in the node tree; only the pointers are dropped.
  void onExit() override {
    Stepped::onExit();
    hide(mexBack_);
    hide(playerBody_);
    stopAni({mexBack_, playerBody_, charge_, charge2_});
    hide(charge_);
    hide(charge2_);
    mexBack_ = playerBody_ = charge_ = charge2_ = nullptr;
  }

 private:
  Steps steps() override {
    // Without both pictures the scene is over at once. The charge and the soul need no test of
    // their own, since onEnter makes them whenever the body was found.
    if (!mexBack_ || !playerBody_) co_return;
    Effect& body = *playerBody_;
    // This phase ends by time and not by opacity: the body is opaque after one second and is then
    // held for another.
    co_await overTime([&](float seconds) {  // phase 0
      fadeIn(body, seconds, 1);
      return seconds > 2;
    });

    // phase 1
    charge_->setVisible(true);
    charge_->runAniRepeat(ani::kIdle);
    body.runAniOnce(ani::kIdle);
    co_await overTime([&](float seconds) {  // phase 2, until the body's animation ends
      // Green and blue fall by 0.3 a second while red stays at 1, so the charge turns from white
      // to red: both are 0.4 after two seconds and 0 after about 3.3. The length of the body's
      // animation decides how far it gets.
      const float white = 1 - std::min(1.f, seconds * 0.3f);
      charge_->setViewColor(1, white, white, 1);
      return !body.isRunAni(ani::kIdle);
    });
    // phase 3, which goes on in raiseSoul
    charge_->stopAni();
    charge_->setVisible(false);

    co_await raiseSoul();                   // phases 3 to 6
    // The meditator is gone after about 1.25 seconds and the body after about 1.7, so the slower
    // fade sets the length of this phase.
    co_await overTime([&](float seconds) {  // phase 7
      fadeOut(*mexBack_, seconds, 0.8f);
      fadeOut(body, seconds, 0.6f);
      return isClear(*mexBack_) && isClear(body);
    });
    // phase 8: the steps are done, and the state leaves.
  }

  Steps raiseSoul() {
    constexpr float kAcceleration = 60;
    constexpr float kTopSpeed = 200;

    Effect& soul = *charge2_;
    // the end of phase 3
    soul.setVisible(true);
    soul.runAniRepeat(ani::kIdle);
    co_await moreThan(2);  // phase 4
    // The speed starts at 10 and gains 60 a second, so it meets the cap of 200 after about 3.2
    // seconds. The loop tests the soul's own y against the top of the screen, which makes the
    // climb longer on a taller one.
    for (float speed = 10; soul.getPositionY() <= onScreen(0, 1).y;) {
      const float dt = co_await nextUpdate();  // phase 5
      speed = std::min(kTopSpeed, speed + dt * kAcceleration);
      moveUp(soul, dt * speed);
    }
    // phase 6
    soul.stopAni();
    soul.setVisible(false);
  }

  Effect* mexBack_ = nullptr;
  Effect* playerBody_ = nullptr;
  Effect* charge_ = nullptr;
  Effect* charge2_ = nullptr;
};

// The soul sinks into a hill, and a sprout comes up on the grave.
class Scene2State : public FSM::Stepped<FSM::Package> {
 public:
  // Everything the scene shows is created here and kept unseen or off to the top, so the steps
  // only have to fade, move and animate it.
  void onEnter() override {
    constexpr Vec2 kSproutPosition{21, 17};

    hill_ = &addUnseenScenery(EffectId::kEndingHill, 1);
    grass_ = &addUnseenScenery(EffectId::kEndingGrass, 3);
    // The soul starts at the top of the screen. Its depth of 2 lies between the hill at 1 and the
    // grass at 3, so it sinks in front of the one and behind the other.
    soul_ = &addPicture(EffectId::kEndingSinkingSoul, onScreen(0.5f, 1), 2);
    soul_->setViewScale(grass_->getViewScale());
    grave_ = &addUnseenScenery(EffectId::kEndingGrave, 1);
    // The sprout hangs on the grave's view, so its position counts from there and not from the
    // screen. It stays clear until the grave is opaque, and is then shown in one go.
    sprout_ = &addPicture(EffectId::kEndingSprout, kSproutPosition, 0, grave_->getView());
    sprout_->setOpacity(0);
    sprout_->setViewScale(onScreen(0, 0.7f).y / std::max(1.f, grave_->getViewSize().height));
    Stepped::onEnter();
  }

  // The grave and the sprout are stopped but not hidden, so they remain as a still picture behind
  // the last text.
  void onExit() override {
    Stepped::onExit();
    hide(hill_);
    hide(grass_);
    hide(soul_);
    stopAni({hill_, grass_, soul_, grave_, sprout_});
  }

 private:
  // Scenery stands at the middle of the lower edge, already at full size, and waits at opacity 0
  // for its fade.
  static Effect& addUnseenScenery(EffectId id, int z) {
    Effect& scenery = addPicture(id, onScreen(0.5f, 0), z);
    scenery.setOpacity(0);
    enlarge(scenery);
    return scenery;
  }

  Steps steps() override {
    // Both resting heights are shares of the hill's height, counted from its y. For a hill 500
    // high at y 0 the soul pauses at about 300, then goes on at 49 a second to about 167.
    constexpr float kSinkSpeed = 35;
    Effect& hill = *hill_;
    Effect& grass = *grass_;
    Effect& soul = *soul_;
    Effect& grave = *grave_;

    // The grass is there after one second and the hill after two. Waiting for exactly 255 works
    // because the share is clamped to 1, so the opacity settles on that value.
    co_await overTime([&](float seconds) {  // phase 0
      fadeIn(hill, seconds, 0.5f);
      fadeIn(grass, seconds, 1);
      return isOpaque(hill) && isOpaque(grass);
    });
    // phase 1
    soul.setVisible(true);
    soul.runAniRepeat(ani::kIdle);
    // phase 2
    co_await sink(soul, hill.getPositionY() + hill.getViewSize().height * 0.6f, kSinkSpeed);
    // The scene sends the event to itself: its waiting child package moves on to the text at
    // TRIGGER. This ties the words to the soul reaching the hill, however long the fall took.
    onEvent(FSM::Event::create(Message::TRIGGER));
    co_await moreThan(2);                         // phase 3
    co_await FSM::animation(soul, ani::kAttack);  // phases 4 and 5
    // phase 6
    co_await sink(soul, hill.getPositionY() + hill.getViewSize().height * 0.335f, kSinkSpeed * 1.4f);
    co_await soakAway(soul);  // phase 7
    // This finds the first scene's text, so the second one fades in its own time.
    if (Node* text = Play::getUILayer()->getChildByTag(kTextTag)) text->setVisible(false);

    soul.setVisible(false);
    // The three fades overlap. The grass clears after about 1.4 seconds and the hill after about
    // 1.1, while the grave needs about 1.7 and so ends the phase.
    co_await overTime([&](float seconds) {  // phase 8
      fadeOut(hill, seconds, 0.9f);
      fadeOut(grass, seconds, 0.7f);
      fadeIn(grave, seconds, 0.6f);
      return isClear(hill) && isClear(grass) && isOpaque(grave);
    });
    sprout_->setOpacity(255);
    co_await FSM::animation(*sprout_, ani::kIdle);  // phases 9 and 10
    co_await moreThan(0.5f);                        // phase 11
    // phase 12: the steps are done, and the state leaves.
  }

  // The picture is cut shorter from below, and stands on its lower edge.
  static Steps soakAway(Effect& soul) {
    constexpr float kSpeed = 10;
    Sprite* view = soul.getView();
    if (!view) co_return;
    // Ten units of height go each second, so a view 40 high is gone after four. The floor of 0
    // lets the last step end the loop with an empty rectangle and not a negative height.
    for (Rect shown = view->getTextureRect(); shown.size.height > 0;) {
      const float dt = co_await nextUpdate();  // phase 7
      shown.size.height = std::max(0.f, shown.size.height - dt * kSpeed);
      view->setTextureRect(shown);
    }
  }

  Effect* hill_ = nullptr;
  Effect* grass_ = nullptr;
  Effect* soul_ = nullptr;
  Effect* grave_ = nullptr;
  Effect* sprout_ = nullptr;
};

}  // namespace NS_Ending10

// Each scene is a package with two jobs at once: its steps move the pictures, while its children
// wait and then show a text. The first scene's text comes after two seconds, the second's at
// TRIGGER.
FSM::EnginePtr Ending10::create(Node* zone) {
  using namespace NS_Ending10;
  enum Child { kStart, kBeforeScene, kScene1, kScene2, kLastText, kClose, kMoveToLobby };
  enum SceneChild { kBeforeText, kText };

  auto engine = std::make_unique<Ending10>(zone);
  FSM::Package& root = engine->root();
  root.addState(new EndingStartState, true)->addTimerTransition(kBeforeScene, kOpeningSeconds);
  root.addState(new FSM::State)->addTimerTransition(kScene1, 2);
  auto* scene1 = root.addState(new Scene1State);
  scene1->addNormalTransition(kScene2);
  auto* scene2 = root.addState(new Scene2State);
  scene2->addNormalTransition(kLastText);
  auto* lastText = lastingText(EndingText::kWildBrooms, kMidScreen);
  // With leave off, the timer decides when this text gives way, after four seconds. The text
  // between the scenes of Ending11 keeps the default and moves on by a normal transition.
  lastText->leave = false;
  root.addState(lastText)->addTimerTransition(kClose, 4);
  root.addState(new EndingCloseState)->addTimerTransition(kMoveToLobby, kClosingSeconds);
  root.addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);

  scene1->addState(new FSM::Package, true)->addTimerTransition(kText, 2);
  scene1->addState(taggedText(EndingText::kSoulTaken))->addNormalTransition(FSM::kLeave);
  scene2->addState(new FSM::Package, true)->addEventTransition(kText, Message::TRIGGER);
  scene2->addState(taggedText(EndingText::kSoulPlanted))->addNormalTransition(FSM::kLeave);
  return engine;
}

// The gem spends its light on waking him.
namespace NS_Ending11 {

using ScriptStates::EndingCloseState;
using ScriptStates::MoveToLobbyState;

class EndingStartState : public ScriptStates::EndingStartState {
  void setup() override {
    constexpr Vec2 kGemPosition{0, 120};
    constexpr int kGemDepth = 10;

    Effect& pc = addPicture(EffectId::kEndingSleeper, onScreen(0.5f, 0.5f));
    pc.setName("pc");
    // He is lowered from mid screen by his own height: on a screen 600 high, a view of 200 ends up
    // at 300 - 200 = 100.
    moveUp(pc, -pc.getViewSize().height);
    // The gem is a child of the sleeper, so its position counts from him, and the next scene has
    // to look for it among his children and not on the HUD.
    Effect& gem = addPicture(EffectId::kEndingGem, kGemPosition, kGemDepth, &pc);
    gem.setName("gem");
    gem.setOpacity(0);
    // Unlocked as the ending is set up, so it does not depend on the scenes playing to their end.
    AchivementProcessWrapper::unlockAchivement(kWokenByTheGem);
  }
};

// The gem comes down to him and melts away in sparks, and he wakes.
class Scene1State : public FSM::Stepped<FSM::Package> {
 public:
  void onEnter() override {
    // A coin toss picks the side of the first spark; from then on melt changes sides with each
    // one.
    side_ = common::ZaldMath::getRandom_Int(0, 1) == 0;
    pc_ = findPicture("pc");
    gem_ = pc_ ? findPicture("gem", pc_) : nullptr;
    Stepped::onEnter();
  }

  // He is stopped but not hidden, since Scene2State finds the same picture again and goes on with
  // it.
  void onExit() override {
    Stepped::onExit();
    stopAni({pc_, gem_});
    pc_ = gem_ = nullptr;
  }

 private:
  Steps steps() override {
    constexpr float kSpeed = 10;
    constexpr float kLowest = 10;
    constexpr float kHoverHeight = 60;

    if (!pc_ || !gem_) co_return;
    Effect& gem = *gem_;
    co_await overTime([&](float seconds) {  // phase 0
      fadeIn(gem, seconds, 1);
      return isOpaque(gem);
    });
    // From 120 at 10 a second the gem needs about six seconds to come down to 60, where the loop
    // ends. The floor of 10 matters only in a very long update: from 61, a dt of 6 would lead to
    // 1, and the gem is kept at 10.
    while (gem.getPositionY() > kHoverHeight) {
      const float dt = co_await nextUpdate();  // phase 1
      gem.setPositionY(std::max(kLowest, gem.getPositionY() - dt * kSpeed));
    }
    co_await melt();                              // phase 2
    co_await moreThan(3);                         // phase 3
    co_await FSM::animation(*pc_, ani::kWakeup);  // phases 4 and 5
    co_await moreThan(1);                         // phase 6
    // phase 7: the steps are done, and the state leaves.
  }

  // It drips away in sparks, to the left and to the right in turn.
  Steps melt() {
    constexpr float kSparkSeconds = 0.4f;
    constexpr float kSpread = 13;
    constexpr float kSparkHeight = 55;
    constexpr int kSparkDepth = 20;

    // The fade runs at a tenth per second, so the gem lasts about ten seconds and gives off some
    // two dozen sparks.
    for (float clock = 0, sinceSpark = 0; !isClear(*gem_);) {
      const float dt = co_await nextUpdate();  // phase 2
      sinceSpark += dt;
      if (sinceSpark > kSparkSeconds) {
        side_ = !side_;
        // The side turns a random distance into an offset left or right of him: 8 becomes -8 when
        // the side is false. Sparks hang on him and not on the gem, so its fading is not theirs,
        // and their depth of 20 puts them in front of it.
        const Vec2 position{common::ZaldMath::getRandom_Float(0, kSpread) * (side_ ? 1 : -1), kSparkHeight};
        pc_->addChild(Effect::create(position, EffectId::kEndingSpark), kSparkDepth);
        // Time beyond the limit is dropped, not carried over, so sparks fall on whole updates:
        // with dt at 0.25 there is one every half second.
        sinceSpark = 0;
      }
      clock += dt;
      fadeOut(*gem_, clock, 0.1f);
    }
  }

  bool side_ = false;
  Effect* pc_ = nullptr;
  Effect* gem_ = nullptr;
};

// Up and ready.
class Scene2State : public FSM::Stepped<FSM::Package> {
 public:
  void onEnter() override {
    pc_ = findPicture("pc");
    Stepped::onEnter();
  }

  void onExit() override {
    Stepped::onExit();
    stopAni({pc_});
    pc_ = nullptr;
  }

 private:
  Steps steps() override {
    // The animation is started but not awaited, and onExit stops it after three seconds if it is
    // still running. Without the picture the pause still holds, so the timing of the ending stays
    // the same.
    if (pc_) pc_->runAniOnce(ani::kAttack);  // phase 0
    co_await moreThan(3);                    // phase 1
    // phase 2: the steps are done, and the state leaves.
  }

  Effect* pc_ = nullptr;
};

}  // namespace NS_Ending11

// Only the first scene has a text of its own. The text about his waking is a state of the root
// between the scenes, and five seconds pass after it before he gets up.
FSM::EnginePtr Ending11::create(Node* zone) {
  using namespace NS_Ending11;
  enum Child { kStart, kBeforeScene, kScene1, kText, kAfterText, kScene2, kClose, kMoveToLobby };
  enum SceneChild { kBeforeText, kSceneText };

  auto engine = std::make_unique<Ending11>(zone);
  FSM::Package& root = engine->root();
  root.addState(new EndingStartState, true)->addTimerTransition(kBeforeScene, kOpeningSeconds);
  root.addState(new FSM::State)->addTimerTransition(kScene1, 2);
  auto* scene1 = root.addState(new Scene1State);
  scene1->addNormalTransition(kText);
  root.addState(lastingText(EndingText::kAwake))->addNormalTransition(kAfterText);
  root.addState(new FSM::Package)->addTimerTransition(kScene2, 5);
  root.addState(new Scene2State)->addNormalTransition(kClose);
  root.addState(new EndingCloseState)->addTimerTransition(kMoveToLobby, kClosingSeconds);
  root.addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);

  scene1->addState(new FSM::Package, true)->addTimerTransition(kSceneText, 2);
  scene1->addState(passingText(EndingText::kGemsChoice))->addNormalTransition(FSM::kLeave);
  return engine;
}

// Back in daylight, where the soldiers wait.
namespace NS_Ending12 {

using ScriptStates::AllEnemyStartAttackState;
using ScriptStates::bossOrderState;
using ScriptStates::cameraMoveRequestState;
using ScriptStates::cameraMoveRequestState2;
using ScriptStates::cameraMoveWaitState;
using ScriptStates::cameraMoveWaitState2;
using ScriptStates::MoveToLobbyState;
using ScriptStates::playerHoldEndState;
using ScriptStates::playerHoldStartState;

class EndingStartState : public ScriptStates::EndingStartState {
  void setup() override { AchivementProcessWrapper::unlockAchivement(kBackInDaylight); }
};

// Over once the hero has walked up beyond guide point 1.
class ConditionCheckState : public FSM::State {
 public:
  // The point is read once on entry, so the mark stays fixed while the hero walks.
  void onEnter() override { threshold_ = Play::getGuideInfo(1); }

  void update(float dt) override {
    // Only y counts, and it must be greater: with the point at 300, a hero at 300 is not there yet
    // and one at 301 is. Returning here keeps the base update from running once the state has
    // handed over.
    if (threshold_.y < Play::getPlayerBodyAreaCenter().y) return onTransition();
    State::update(dt);
  }

 private:
  Vec2 threshold_;
};

using Scene1State = ScriptStates::ScenePackage;

// The HUD keeps its own curtain to itself, so a second one tells when it has closed.
class EndingCloseState : public ScriptStates::EndingCloseState {
 public:
  void onEnter() override {
    constexpr int kDepth = 9;
    fade_ = &addPicture(EffectId::kFadeToBlack, {}, kDepth);
    ScriptStates::EndingCloseState::onEnter();
  }

  void update(float dt) override {
    // Physics stops only when the curtain is opaque, so the fight keeps moving behind the fade and
    // does not freeze in sight.
    if (fade_ && isOpaque(*fade_)) {
      stopPhysics();
      return onTransition();
    }
    // This and onExit go straight to Package and pass over the versions of the parent class; only
    // onEnter runs the parent's own.
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    fade_ = nullptr;
  }

 private:
  // Holds a reference of its own, so the opacity can still be read if the HUD lets go of the
  // picture.
  RefPtr<Effect> fade_;
};

}  // namespace NS_Ending12

FSM::EnginePtr Ending12::create(Node* zone) {
  using namespace NS_Ending12;
  enum Child { kStart, kResumeAll, kConditionCheck, kScene1, kClosing };
  enum SceneChild {
    kHoldStart,
    kBeforePan,
    kCameraMoveRequest,
    kCameraMoveWait,
    kAfterPan,
    kBossOrder,
    kCameraMoveRequest2,
    kCameraMoveWait2,
    kHoldEnd,
    kAllEnemyStartAttack,
  };
  enum ClosingChild { kFight, kClose, kLastText, kMoveToLobby };

  auto engine = std::make_unique<Ending12>(zone);
  FSM::Package& root = engine->root();
  // Nothing moves on until START_ZONE_SCRIPT arrives; then the actors are resumed and the hero's
  // walk is watched.
  root.addState(new EndingStartState, true)->addEventTransition(kResumeAll, Message::START_ZONE_SCRIPT);
  root.addState(new resumeAllActorState)->addNormalTransition(kConditionCheck);
  root.addState(new ConditionCheckState)->addNormalTransition(kScene1);
  auto* scene = root.addState(new Scene1State);
  scene->addNormalTransition(kClosing);
  auto* closing = root.addState(new FSM::Package);

  // The hero is held from here to kHoldEnd, across both camera moves. A new state in between must
  // keep the chain whole, or he is never released.
  scene->addState(new playerHoldStartState, true)->addNormalTransition(kBeforePan);
  scene->addState(new FSM::State)->addTimerTransition(kCameraMoveRequest, 0.5f);
  // The request and the wait after it name the same target and have to agree, or the wait would
  // watch for a spot the camera is not heading to. The same holds for the way back to the hero.
  scene->addState(new cameraMoveRequestState(guidePoint(kEntranceViewPoint), kPanSpeed))
      ->addNormalTransition(kCameraMoveWait);
  scene->addState(new cameraMoveWaitState(guidePoint(kEntranceViewPoint)))->addNormalTransition(kAfterPan);
  scene->addState(new FSM::State)->addTimerTransition(kBossOrder, 0.1f);
  scene->addState(new bossOrderState(bossOrderState::Again::kWhereItWas))
      ->addNormalTransition(kCameraMoveRequest2);
  scene->addState(new cameraMoveRequestState2(heroPosition(), kHurrySpeed))
      ->addNormalTransition(kCameraMoveWait2);
  scene->addState(new cameraMoveWaitState2(heroPosition()))->addNormalTransition(kHoldEnd);
  scene->addState(new playerHoldEndState)->addNormalTransition(kAllEnemyStartAttack);
  scene
      ->addState(new AllEnemyStartAttackState({Role::kSoldier, Role::kMagician},
                                              AllEnemyStartAttackState::Hud::kShowForPlay))
      ->addNormalTransition(FSM::kLeave);

  auto* lastWords = passingText(EndingText::kNotAfraid, kMidScreen);
  // These words come after the curtain has closed, so they are raised from the usual 9 to 31,
  // above the curtain that EndingCloseState adds at depth 9.
  lastWords->zOrder = 31;
  lastWords->displayTime = 2;
  // Five seconds of fighting are shown before the curtain starts to fall.
  closing->addState(new FSM::Package, true)->addTimerTransition(kClose, 5);
  closing->addState(new EndingCloseState)->addNormalTransition(kLastText);
  closing->addState(lastWords)->addNormalTransition(kMoveToLobby);
  closing->addState(new MoveToLobbyState)->addNormalTransition(FSM::kLeave);
  return engine;
}

}  // namespace AI::ZoneAI
