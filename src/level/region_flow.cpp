/*
 * Runs a region's state machine, from ordinary play and the teleports within it to each way out.
 * Messages pass down through the packages' onEvent, where MainPhase and SleepState put the request
 * on the blackboard before a transition can enter the states that read it. Each way out is a
 * package of two children: a blink, which holds the hero and fades a sheet over the screen, and a
 * departing state, which has Region replace the scene. Transitions name their targets by child
 * index, so the order in which states are added is part of the logic.
 */
#include "level/region_flow.h"

#include <algorithm>

#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "level/objects/object.h"
#include "level/play_layer.h"
#include "level/region.h"
#include "platform/director.h"
#include "player/hud/ui_layer.h"
#include "save/game_flags.h"

namespace AI::RegionAI {
namespace {

using zald::elementOf;

constexpr float kHoldSeconds = 0.6f;
constexpr float kTeleportSeconds = 1.5f;
constexpr float kWarpLightSeconds = 2;
constexpr float kHiddenSeconds = 0.1f;
constexpr float kLingerSeconds = 0.3f;
constexpr float kFlashUpRate = 4.5f;
constexpr float kFlashDownRate = 2.6f;
constexpr int kFlashDepth = 29;

// Positions of the elements in a request, so a sender has to pack them in this order.
enum RegionRequestField { kTargetRegion, kSceneEffect, kMoveType };
enum ZoneRequestField { kZoneX, kZoneY, kGate };
enum ExitRequestField { kExitType, kFadeType };

ZoneCoords targetZoneOf(const zald::ValuePtr& request) {
  return {elementOf(request, kZoneX).getIntValue(), elementOf(request, kZoneY).getIntValue()};
}

// Without a value the hero shows that he is held.
void holdPlayer(const zald::ValuePtr& showsMarker = {}) {
  if (zaldB2Node* hero = Play::getPlayerB2Node()) hero->send(Message::HOLD_PLAYER, showsMarker);
}

void holdZone(const zald::ValuePtr& showsMarker = {}) {
  holdPlayer(showsMarker);
  for (zaldB2Node* node : PlayLayer::withTags({gameNodeTag::ACTOR, gameNodeTag::SPAWNER})) {
    node->send(Message::PAUSE);
    // The physics world can go on stepping during the sequence, and a body that kept its speed
    // would coast on.
    node->clearLinearVelocity();
  }
}

// Plays a teleport, at most one step per update. With a dt of 0.25 s the first update holds the
// zone, the second hides the hero, the next seven wait until the timer passes 1.5 s, and the tenth
// moves him.
class MoveZoneState_TeleportEffect : public FSM::StateOf<Region> {
 public:
  void onEnter() override {
    step_ = Step::kHold;
    timer_ = 0;
  }

  void update(float dt) override {
    switch (step_) {
      case Step::kHold:
        // The move's own request goes with it, which the hero does not read as a wish for his marker.
        holdZone(value1());
        step_ = Step::kVanish;
        break;
      case Step::kVanish:
        if (zaldB2Node* hero = Play::getPlayerB2Node()) vanish(*hero);
        step_ = Step::kWait;
        break;
      case Step::kWait:
        timer_ += dt;
        if (timer_ > kTeleportSeconds) step_ = Step::kMove;
        break;
      case Step::kMove: move(); return onTransition();
    }
    State::update(dt);
  }

 private:
  enum class Step { kHold, kVanish, kWait, kMove };

  static void vanish(zaldB2Node& hero) {
    hero.setVisible(false);
    // A disabled body makes no contacts, and Region no longer moves the hero's node to it.
    hero.setActiveB2Body(false);
    Play::addChildToPlayZone(zald::Effect::create(hero.getBodyAreaCenter(), EffectId::kTeleport, &hero));
  }

  void move() {
    const zald::ValuePtr request = blackboard().get(Key::kNextZone);
    owner().requestMoveNextZone(targetZoneOf(request), elementOf(request, kGate).getIntValue());
  }

  Step step_ = Step::kHold;
  float timer_ = 0;
};

// Covers the screen with a clear sheet of one colour for its children to fade, and leaves after the last.
class screenBlinkState : public FSM::Package {
 public:
  explicit screenBlinkState(Color color) : color_(color) {}

  void onEnter() override {
    if (zald::Object* sheet = zald::Object::create({}, ObjectIdx::kScreenBlink)) {
      const Size screen = director().getVisibleSize();
      sheet->setViewColor(color_.r, color_.g, color_.b, 1);
      sheet->setOpacity(0);
      sheet->setScale(screen.width, screen.height);
      if (uiLayer* hud = Play::getUILayer()) hud->addChild(sheet, kFlashDepth);
      // The fading children find the sheet here through their parent. If none could be created
      // they still run their full time, only without showing anything.
      localValues().addNodeValue(Key::kEffect, sheet);
    }
    Package::onEnter();
  }

  void update(float dt) override {
    // The last step leaves without a successor, so no current child means that the blink is over.
    if (!currentChild()) return onTransition();
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    localValues().erase(Key::kEffect);
  }

 private:
  Color color_;
};

// Takes progress_ from 0 to 1 at rate_ per second and shows it, or its complement, as the sheet's
// opacity. At 4.5 the sheet is covered in about 0.22 s, at 2.6 it clears in about 0.38 s.
class FadeSheetState : public FSM::State {
 public:
  void onEnter() override {
    progress_ = 0;
    show();
  }

  void update(float dt) override {
    // Capped because a long frame can overshoot: 0.9 + 0.1 * 4.5 is 1.35, which times 255 no
    // longer fits the opacity's byte.
    progress_ = std::min(progress_ + dt * rate_, 1.f);
    show();
    if (progress_ >= 1) return onTransition();
    State::update(dt);
  }

 protected:
  FadeSheetState(bool rises, float rate) : rises_(rises), rate_(rate) {}

 private:
  void show() const {
    if (Node* sheet = parent()->localValues()[Key::kEffect].getNodeValue())
      sheet->setOpacity(static_cast<std::uint8_t>((rises_ ? progress_ : 1 - progress_) * 255));
  }

  bool rises_;
  float rate_;
  float progress_ = 0;
};

struct IncreaseOpacity_ZeroToMaxState : FadeSheetState {
  IncreaseOpacity_ZeroToMaxState() : FadeSheetState(true, kFlashUpRate) {}
};

struct DecreaseOpacity_MaxToZeroState : FadeSheetState {
  DecreaseOpacity_MaxToZeroState() : FadeSheetState(false, kFlashDownRate) {}
};

class holdZoneState : public FSM::State {
 public:
  // Numbered as addWarpSteps adds this state's normal transitions; the two orders must stay the
  // same.
  enum Exit { kFlashAtOnce, kWarpLightFirst };

  void onEnter() override {
    timer_ = 0;
    holdZone();
  }

  void update(float dt) override {
    timer_ += dt;
    if (timer_ <= kHoldSeconds) return State::update(dt);
    const int effect = elementOf(blackboard().get(Key::kNextRegion), kSceneEffect).getIntValue();
    onTransition(SceneEffect{effect} == SceneEffect::kWarpLight ? kWarpLightFirst : kFlashAtOnce);
  }

 private:
  float timer_ = 0;
};

struct holdPlayerState : FSM::State {
  void onEnter() override { holdPlayer(); }
};

struct hidePlayerState : FSM::State {
  void onEnter() override {
    if (Node* hero = Play::getPlayerNode()) hero->setVisible(false);
  }
};

// The light comes in two halves, which sort in front of the hero and behind him.
struct addWarpEffectState : FSM::State {
  void onEnter() override {
    constexpr Vec2 kBehind{0, 14};
    const Node* hero = Play::getPlayerNode();
    if (!hero) return;
    // With the hero at y 100 the near half stands at 86 and the far half at 114.
    Play::addChildToPlayZone(zald::Effect::create(hero->getPosition() - kBehind, EffectId::kWarpLightNear));
    Play::addChildToPlayZone(zald::Effect::create(hero->getPosition() + kBehind, EffectId::kWarpLightFar));
  }
};

struct CheckFadeTypeState : FSM::State {
  enum Exit { kNoFlash, kFlash };

  void update(float) override {
    onTransition(FadeType{blackboard()[Key::kFadeType].getIntValue()} == FadeType::kNone ? kNoFlash : kFlash);
  }
};

// The last state of a sequence, which has the scene replaced.
class DepartureState : public FSM::StateOf<Region> {
 public:
  void update(float) final {
    depart(owner());
    // Leaves the state right after departing, so the scene is not replaced again on the next
    // update.
    onTransition();
  }

 protected:
  virtual void depart(Region& region) = 0;

  int requested(RegionRequestField field) const {
    return elementOf(blackboard().get(Key::kNextRegion), field).getIntValue();
  }
};

class doChangeRegionState : public DepartureState {
  void depart(Region& region) override {
    const int target = requested(kTargetRegion);
    switch (RegionMoveType{requested(kMoveType)}) {
      case RegionMoveType::kShortcut: return region.requestMoveNextRegionForShortcut(target);
      case RegionMoveType::kDownStairs: return region.requestMoveNextRegionWithStairEffectLoading(target);
      case RegionMoveType::kGameOver: return region.gameoverMoveToLobby();
      default: return region.requestMoveNextRegion(target);
    }
  }
};

class doResultSceneState : public DepartureState {
  void depart(Region& region) override { region.requestMoveToResultScene(requested(kTargetRegion)); }
};

class gameoverState : public DepartureState {
  void depart(Region& region) override { region.gameoverMoveToLobby(); }
};

class gameExitState : public DepartureState {
  void depart(Region& region) override {
    switch (ExitType{blackboard()[Key::kExitType].getIntValue()}) {
      case ExitType::kTitle: return region.gameEjectMoveToTitle();
      case ExitType::kSettings: return region.gameEjectMoveToSetting();
      case ExitType::kFirstStartSettings: return region.gameEjectMoveToSettingForIntro();
      default: return region.gameExitMoveToLobby();
    }
  }
};

// These build a blink one step after the other: each step leads to the one added next.

int following(const FSM::State* state, int steps = 1) { return state->index() + steps; }

template <class Step>
void addStep(FSM::Package& blink) {
  FSM::State* step = blink.addState(new Step);
  // The target is only an index here; the next state added to the blink takes that place. A step
  // put in between also shifts the longer jumps counted by following(state, steps).
  step->addNormalTransition(following(step));
}

template <class Step>
void addTimedStep(FSM::Package& blink, float seconds, bool isFirst = false) {
  FSM::State* step = blink.addState(new Step, isFirst);
  step->addTimerTransition(following(step), seconds);
}

void addLastStep(FSM::Package& blink) {
  blink.addState(new FSM::State)->addTimerTransition(FSM::kLeave, kLingerSeconds);
}

// Holds the room, shows the warp light if the request asks for it, and covers the screen.
void addWarpSteps(FSM::Package& blink) {
  auto* hold = blink.addState(new holdZoneState, true);
  // Hold is child 0, the warp light 1 and the fade 2. kFlashAtOnce goes to 0 + 2 and so skips the
  // light, kWarpLightFirst goes to 0 + 1.
  hold->addNormalTransition(following(hold, 2));
  hold->addNormalTransition(following(hold));
  addTimedStep<addWarpEffectState>(blink, kWarpLightSeconds);
  addStep<IncreaseOpacity_ZeroToMaxState>(blink);
}

// Adds a package that plays a blink and then departs, and returns the blink, which has no steps yet.
FSM::Package& addSequence(FSM::Package& parent, Color color, DepartureState* departure) {
  auto* sequence = parent.addState(new FSM::Package);
  auto* blink = sequence->addState(new screenBlinkState(color), true);
  blink->addNormalTransition(following(blink));
  sequence->addState(departure)->addNormalTransition(FSM::kLeave);
  return *blink;
}

// The hero is hidden while the sheet is opaque, so he is gone when it clears. The whole blink
// takes about 1.6 s, or 3.6 s with the warp light.
void addRegionChange(FSM::Package& parent) {
  FSM::Package& blink = addSequence(parent, kWhite, new doChangeRegionState);
  addWarpSteps(blink);
  addTimedStep<hidePlayerState>(blink, kHiddenSeconds);
  addStep<DecreaseOpacity_MaxToZeroState>(blink);
  addLastStep(blink);
}

void addResult(FSM::Package& parent) {
  FSM::Package& blink = addSequence(parent, kBlack, new doResultSceneState);
  addWarpSteps(blink);
  addLastStep(blink);
}

// Holds only the hero; actors and spawners are not paused. The sheet is not faded out again before
// the scene is replaced.
void addGameOver(FSM::Package& parent) {
  FSM::Package& blink = addSequence(parent, kWhite, new gameoverState);
  addTimedStep<holdPlayerState>(blink, kHoldSeconds, true);
  addStep<IncreaseOpacity_ZeroToMaxState>(blink);
  addTimedStep<hidePlayerState>(blink, kHiddenSeconds);
  addLastStep(blink);
}

void addExit(FSM::Package& parent) {
  FSM::Package& blink = addSequence(parent, kWhite, new gameExitState);
  addTimedStep<holdPlayerState>(blink, kHoldSeconds, true);
  auto* check = blink.addState(new CheckFadeTypeState);
  // The check is child 1 and the last step 4: kNoFlash goes to 1 + 3, past the fade and the
  // hiding, while kFlash goes on to 2.
  check->addNormalTransition(following(check, 3));
  check->addNormalTransition(following(check));
  addStep<IncreaseOpacity_ZeroToMaxState>(blink);
  addTimedStep<hidePlayerState>(blink, kHiddenSeconds);
  addLastStep(blink);
}

// Ordinary play, and the teleports that interrupt it.
class SleepState : public FSM::PackageOf<Region> {
 public:
  SleepState() {
    enum Child { kIdle, kTeleport };

    addState(new FSM::State, true)->addEventTransition(kTeleport, Message::MOVE_ZONE);
    addState(new MoveZoneState_TeleportEffect)->addNormalTransition(kIdle);
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::CHANGE_REGION || event.message == Message::MOVE_RESULT_SCENE) {
      if (!event.value1) return;
      blackboard().replace(Key::kNextRegion, event.value1);
    } else if (event.message == Message::MOVE_ZONE) {
      // Only an arrival frees the hero again, so a teleport to nowhere must not begin.
      if (!owner().findZone(targetZoneOf(event.value1))) return;
      // The teleport reads this only when it moves the hero, so a second request during the wait
      // changes where he arrives.
      blackboard().replace(Key::kNextZone, event.value1);
    }
    Package::onEvent(event);
  }
};

// Everything up to an exit. The hero's death overrides a change of region that has begun.
class MainPhase : public FSM::PackageOf<Region> {
 public:
  MainPhase() {
    enum Child { kAlive, kGameOver };
    enum AliveChild { kSleep, kRegionChange, kResult };

    auto* alive = addState(new FSM::Package, true);
    addGameOver(*this);
    // Set on the package around play, region change and result, so it applies in whichever of them
    // is current.
    alive->addEventTransition(kGameOver, Message::GAME_OVER);

    auto* sleep = alive->addState(new SleepState, true);
    addRegionChange(*alive);
    addResult(*alive);
    // Only sleep has these two transitions, so once a way out has begun, a further request neither
    // restarts it nor replaces its target.
    sleep->addEventTransition(kRegionChange, Message::CHANGE_REGION);
    sleep->addEventTransition(kResult, Message::MOVE_RESULT_SCENE);
  }

  void onEnter() override {
    zald::GameFlags::set_RegionStartFlag(owner().getRegionIdx());
    Package::onEnter();
  }

  void onEvent(const FSM::Event& event) override {
    // EXIT_REGION carries the exit type alone, MOVE_TO_LOBBY a pair with the fade type. Without a
    // value, what is on the blackboard stays: at first the lobby, with a flash.
    if (event.message == Message::EXIT_REGION && event.value1) {
      blackboard().set(Key::kExitType, event.value1->getIntValue());
    } else if (event.message == Message::MOVE_TO_LOBBY && event.value1) {
      blackboard().set(Key::kExitType, elementOf(event.value1, kExitType).getIntValue());
      blackboard().set(Key::kFadeType, elementOf(event.value1, kFadeType).getIntValue());
    }
    Package::onEvent(event);
  }
};

}  // namespace

FSM::EnginePtr ChangeRegion::create() {
  enum Child { kMain, kExit };

  auto engine = std::make_unique<ChangeRegion>();
  engine->blackboard().addValue(Key::kExitType, ExitType::kLobby);
  engine->blackboard().addValue(Key::kFadeType, FadeType::kFlash);

  auto* main = engine->root().addState(new MainPhase, true);
  addExit(engine->root());
  // Both apply throughout the main phase, even during a game over, and no transition leads back
  // from the exit.
  main->addEventTransition(kExit, Message::EXIT_REGION);
  main->addEventTransition(kExit, Message::MOVE_TO_LOBBY);
  return engine;
}

}  // namespace AI::RegionAI
