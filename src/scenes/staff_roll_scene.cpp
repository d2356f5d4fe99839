#include "scenes/staff_roll_scene.h"

#include <array>

#include "framework/actor.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "scenes/scene_parts.h"
#include "scenes/title_scene.h"
#include "tables/monster_info.h"
#include "tables/staffroll_script_table.h"

using namespace scenes;

namespace AI::staffRollAI {
namespace {

// Fades a node in, holds it and fades it out, over and over.
class AppearanceState : public FSM::State {
 public:
  AppearanceState(Node* node, float holdSeconds) : node_(node), holdSeconds_(holdSeconds) {
    setOpacityShare(node, 0);
  }

  void onEnter() override { prepare(); }

  void update(float dt) override {
    timer_ += dt;
    const float secondsLeft = kFadeSeconds + holdSeconds_ + kFadeSeconds - timer_;
    setOpacityShare(node_, std::min(timer_, secondsLeft) / kFadeSeconds);
    if (secondsLeft >= 0) return;
    timer_ = 0;
    prepare();
  }

 protected:
  // Before each appearance.
  virtual void prepare() = 0;

  float secondsHeld() const { return timer_ - kFadeSeconds; }

 private:
  static constexpr float kFadeSeconds = 1;

  Node* node_;
  float holdSeconds_;
  float timer_ = 0;
};

class StaffRollState : public AppearanceState {
 public:
  explicit StaffRollState(Label* label) : AppearanceState(label, kCardSeconds), label_(label) {}

 private:
  static constexpr float kCardSeconds = 6;

  void prepare() override {
    const std::vector<std::string>& cards = common::staffrollScriptTable::get();
    if (cardIndex_ == cards.size()) return onTransition();
    label_->setString(cards[cardIndex_++]);
  }

  Label* label_;
  size_t cardIndex_ = 0;
};

// The hero stands a moment, then makes a gesture: first a cheer, then any but the one before.
class VeskGestureState : public AppearanceState {
 public:
  explicit VeskGestureState(zald::customAnimationObject* hero)
      : AppearanceState(hero, 2 * kPoseSeconds), hero_(hero) {}

  void update(float dt) override {
    AppearanceState::update(dt);
    if (secondsHeld() > kPoseSeconds && !std::exchange(gestured_, true)) gesture();
  }

 private:
  struct Gesture {
    zald::ani::eIdx animation;
    bool repeats;
  };

  static constexpr float kPoseSeconds = 2;
  static constexpr int kNone = -1;
  static constexpr std::array<Gesture, 5> kGestures{{{zald::ani::kBuff, false},
                                                     {zald::ani::kDebuff, true},
                                                     {zald::ani::kSupriseFront, false},
                                                     {zald::ani::kCleanup, true},
                                                     {zald::ani::kMoveFront, true}}};

  void prepare() override {
    gestured_ = false;
    play({zald::ani::kIdleFront, true});
  }

  void gesture() {
    constexpr int kCount = kGestures.size();
    lastGesture_ =
        lastGesture_ == kNone ? 0 : (lastGesture_ + common::FreshRandom().nextInt(1, kCount - 1)) % kCount;
    play(kGestures[lastGesture_]);
  }

  void play(Gesture gesture) {
    if (!hero_) return;
    if (gesture.repeats) return hero_->runAniRepeat(gesture.animation);
    hero_->runAniOnce(gesture.animation);
  }

  zald::customAnimationObject* hero_;
  int lastGesture_ = kNone;
  bool gestured_ = false;
};

class staffRollViewProcess : public FSM::Engine {
 public:
  staffRollViewProcess(staffRollScene* scene, Label* label, zald::customAnimationObject* hero)
      : Engine(scene) {
    enum RootChild { kCredits, kGoNext };
    enum CreditsChild { kCards, kHero };

    auto* credits = root().addState(new FSM::Package, true);
    root().addState(new GoNextRegionState);
    credits->addEventTransition(kGoNext, Message::DIE);

    credits->addState(new StaffRollState(label), true)->addNormalTransition(kHero);
    credits->addState(new VeskGestureState(hero));
  }
};

}  // namespace
}  // namespace AI::staffRollAI

namespace {

constexpr float kFastForward = 4;
constexpr int kButtonLayerDepth = 1;
constexpr int kControlsDepth = 100;

zald::customAnimationObject* makeHero() {
  const auto record = common::monsterInfoTable::get(common::monsterInfo::kHeroIdx);
  return record ? zald::customAnimationObject::create(record->animation) : nullptr;
}

}  // namespace

staffRollScene::staffRollScene() {
  const Vec2 center = getContentSize().center();
  Node* panel = makePanel(getContentSize());
  addChild(makeNode<ColorLayer>(kBlack));
  addChild(panel);

  Label* label = place(panel, makeLabel("fonts/DorureVir-English_Number.fnt", {}), center);
  label->setScale(1.4f);
  zald::customAnimationObject* hero = makeHero();
  if (hero) place(panel, hero, center - Vec2{0, hero->getViewSize().height / 2});

  addEngine(std::make_unique<AI::staffRollAI::staffRollViewProcess>(this, label, hero));
  addControls();
}

void staffRollScene::addControls() {
  constexpr float kInset = 30;
  buttonLayer = makeNode<Node>();
  addChild(buttonLayer, kButtonLayerDepth);
  const float right = getContentSize().width - kInset;

  pauseButton_ = addButton("pauseAndResumeButton_01.png", {right, kInset});
  pauseButton_->setPressHandler([this] { onTouchEvent_forPause(); });
  resumeButton_ = addButton("pauseAndResumeButton_02.png", {right, kInset});
  resumeButton_->setPressHandler([this] { onTouchEvent_forResume(); });
  resumeButton_->setVisible(false);
  addButton("pauseAndResumeButton_04.png", {right, 77})->setTouchHandler([this](const Touch& touch) {
    onTouchEvent_forPlay2X(touch);
  });
  stopButton_ = addButton(kLeaveFrame, {kInset, kInset});
  stopButton_->setPressHandler([this] { onTouchEvent_forStop(); });

  pauseInfo = addHint("staffRollInfo00.png", 0.5f);
  speedUpInfo = addHint("staffRollInfo01.png", 2);
}

Widget* staffRollScene::addButton(std::string_view frame, Vec2 position) {
  return buttons_.emplace_back(place(buttonLayer, makeIconButton(frame), position, kControlsDepth));
}

Node* staffRollScene::addHint(std::string_view frame, float heights) {
  Node* hint = Sprite::createFromFrame(frame);
  if (!hint) hint = makeNode<Node>();
  hint->setVisible(false);
  return place(buttonLayer, hint, {getContentSize().width / 2, heights * hint->getContentSize().height + 10},
               kControlsDepth);
}

void staffRollScene::onEnter() {
  DrivenScene::onEnter();
  common::zaldSound::stopBGM();
  common::zaldSound::playBGM(Music::kStaffRoll);
  listenForSpace([this] { requestSkip(); });
}

void staffRollScene::onExit() {
  releaseTouchCallback();
  DrivenScene::onExit();
}

void staffRollScene::update(float dt) { DrivenScene::update(speedUp ? dt * kFastForward : dt); }

void staffRollScene::setPaused(bool paused) {
  playFX(Sound::fx_Click_03);
  pauseInfo->setVisible(paused);
  pauseButton_->setVisible(!paused);
  resumeButton_->setVisible(paused);
  if (paused) return director().pause();
  director().resume();
}

void staffRollScene::onTouchEvent_forPlay2X(const Touch& touch) {
  if (touch.type == TouchEventType::kMoved) return;
  speedUp = !touch.isLifted();
  speedUpInfo->setVisible(speedUp);
  if (speedUp) playFX(Sound::fx_Click_03);
}

void staffRollScene::onTouchEvent_forStop() {
  playFX(Sound::fx_Click_03);
  stopButton_->setVisible(false);
  releaseTouchCallback();
  director().resume();
  requestSkip();
}

void staffRollScene::releaseTouchCallback() {
  for (Widget* button : buttons_) button->setTouchHandler(nullptr);
}

void staffRollScene::updateForNext() { director().replaceScene(titleScene::create()); }
