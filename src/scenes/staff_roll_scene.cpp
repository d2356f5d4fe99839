/*
 * Shows the credit cards one by one on a black screen, then the hero making gestures until the
 * scene is left. The constructor puts a label and the hero on a tagged panel, and the two states
 * of the engine find them there by tag and drive them through small phase machines that count time
 * in update. The buttons act on the director and on the speed of update, not on the states.
 * Stopping asks for a skip, and updateForNext changes to the title.
 */
#include "scenes/staff_roll_scene.h"

#include <algorithm>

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

namespace {

enum Tag { kPanelTag = 10, kCreditTag = 11, kHeroTag = 12 };
enum ButtonTag { kPauseTag = 99999, kResumeTag = 99998, kStopTag = 99997, kPlay2XTag = 99996 };

constexpr float kFadeSeconds = 1;

// The states know only their owner, so they reach the label and the hero by tag. A missing scene,
// panel or child gives null, which setOpacity and play accept.
Node* findOnPanel(Node* scene, int tag) {
  Node* panel = scene ? scene->getChildByTag(kPanelTag) : nullptr;
  return panel ? panel->getChildByTag(tag) : nullptr;
}

void setOpacity(Node* node, int opacity) {
  if (node) node->setOpacity(static_cast<std::uint8_t>(opacity));
}

// Half a second gives 127. The cap matters because the timer may run past the second before a fade
// ends: 1.02 seconds would give 260, which wraps to 4 in the eight bits of an opacity and would
// flash.
int opacityAfter(float seconds) { return std::min(static_cast<int>(seconds * 255), 255); }

// A second from clear to opaque. The time is looked at before it is counted, so full opacity comes on
// the update after the second has passed. True on that update.
bool fadeIn(Node* node, float& timer, float dt) {
  if (timer > kFadeSeconds) {
    setOpacity(node, 255);
    // The phases of a state share one timer, so whichever ends must leave it at 0 for the next.
    timer = 0;
    return true;
  }
  timer += dt;
  setOpacity(node, opacityAfter(timer));
  return false;
}

// The same the other way.
bool fadeOut(Node* node, float& timer, float dt) {
  if (timer > kFadeSeconds) {
    setOpacity(node, 0);
    timer = 0;
    return true;
  }
  timer += dt;
  setOpacity(node, 255 - opacityAfter(timer));
  return false;
}

// After the same phase, once the timer has run past the wait; it then starts again from 0.
bool waited(float& timer, float dt, float seconds) {
  // Counts before it looks, unlike the fades, so the wait ends on the very update that carries the
  // timer past the limit.
  timer += dt;
  if (timer <= seconds) return false;
  timer = 0;
  return true;
}

}  // namespace

namespace AI::staffRollAI {
namespace {

// The credit cards, one after another: each fades in, holds and fades out.
class StaffRollState : public FSM::State {
 public:
  void onEnter() override {
    // The cast is unchecked: whatever carries kCreditTag on the panel must be a Label.
    label_ = static_cast<Label*>(findOnPanel(getOwner(), kCreditTag));
    setOpacity(label_, 0);
    phase_ = kNextCard;
    cardIndex_ = 0;
    timer_ = 0;
  }

  void update(float dt) override {
    constexpr float kHoldSeconds = 6;
    const std::vector<std::string>& cards = common::staffrollScriptTable::get();

    switch (phase_) {
      case kNextCard:
        // Also covers an empty table, which moves on to the hero at the first update. The index is
        // tested before the card is read in the next phase, so cards[cardIndex_] stays in range.
        if (cardIndex_ >= cards.size()) return onTransition();
        phase_ = kSetText;
        break;
      case kSetText:
        if (label_) label_->setString(cards[cardIndex_]);
        // Counted as soon as the card is set, so the test after its fade is about the next one.
        // With two cards the index is 2 while the second shows, and kNextCard then leaves.
        ++cardIndex_;
        phase_ = kFadeIn;
        break;
      case kFadeIn:
        if (fadeIn(label_, timer_, dt)) phase_ = kHold;
        break;
      case kHold:
        // A card takes a little over eight seconds in all: one to fade in, six to hold and one to
        // fade out.
        if (waited(timer_, dt, kHoldSeconds)) phase_ = kFadeOut;
        break;
      case kFadeOut:
        if (fadeOut(label_, timer_, dt)) phase_ = kNextCard;
        break;
    }
    State::update(dt);
  }

 private:
  enum Phase { kNextCard, kSetText, kFadeIn, kHold, kFadeOut };

  Label* label_ = nullptr;
  Phase phase_ = kNextCard;
  size_t cardIndex_ = 0;
  float timer_ = 0;
};

// The hero fades in, stands a moment, makes a gesture, holds it and fades out, over and over: first a
// cheer, then any gesture but the one before.
class VeskGestureState : public FSM::State {
 public:
  void onEnter() override {
    hero_ = static_cast<zald::customAnimationObject*>(findOnPanel(getOwner(), kHeroTag));
    phase_ = kStand;
    timer_ = 0;
    lastGesture_ = 0;
  }

  void update(float dt) override {
    constexpr float kPoseSeconds = 2;

    switch (phase_) {
      case kStand:
        // The hero is at opacity 0 here, from the constructor or from the last fade out, so the
        // change back to the idle pose is not seen.
        play(zald::ani::kIdleFront, true);
        phase_ = kFadeIn;
        break;
      case kFadeIn:
        if (fadeIn(hero_, timer_, dt)) phase_ = kBeforeGesture;
        break;
      case kBeforeGesture:
        if (waited(timer_, dt, kPoseSeconds)) phase_ = kGesture;
        break;
      case kGesture:
        gesture();
        phase_ = kAfterGesture;
        break;
      case kAfterGesture:
        if (waited(timer_, dt, kPoseSeconds)) phase_ = kFadeOut;
        break;
      case kFadeOut:
        if (fadeOut(hero_, timer_, dt)) phase_ = kStand;
        break;
    }
    State::update(dt);
  }

 private:
  enum Phase { kStand, kFadeIn, kBeforeGesture, kGesture, kAfterGesture, kFadeOut };

  // Numbered from 1; 0 stands for none yet.
  void gesture() {
    constexpr int kGestureCount = 5;
    int next = 1;
    if (lastGesture_ != 0) {
      // A step from 1 to 4 round a ring of five cannot come back to where it began. After gesture
      // 4, a step of 3 gives 7, which wraps to 2; a step of 1 gives 5 and needs no wrap.
      next = lastGesture_ + common::FreshRandom().nextInt(1, kGestureCount - 1);
      if (next > kGestureCount) next -= kGestureCount;
    }
    lastGesture_ = next;

    switch (next) {
      case 1: return play(zald::ani::kBuff, false);
      case 2: return play(zald::ani::kDebuff, true);
      case 3: return play(zald::ani::kSupriseFront, false);
      case 4: return play(zald::ani::kCleanup, true);
      default: return play(zald::ani::kMoveFront, true);
    }
  }

  void play(zald::ani::eIdx animation, bool repeats) {
    // makeHero may have found no record. The phases then run on by time alone, with nothing to
    // show.
    if (!hero_) return;
    if (repeats) return hero_->runAniRepeat(animation);
    hero_->runAniOnce(animation);
  }

  zald::customAnimationObject* hero_ = nullptr;
  Phase phase_ = kStand;
  float timer_ = 0;
  int lastGesture_ = 0;
};

class staffRollViewProcess : public FSM::Engine {
 public:
  explicit staffRollViewProcess(staffRollScene* scene) : Engine(scene) {
    // The transitions name their targets with these enums, so the entries must keep the order of
    // the addState calls below, even those that no transition uses.
    enum RootChild { kCredits, kGoNext };
    enum CreditsChild { kCards, kHero };

    auto* credits = root().addState(new FSM::Package, true);
    root().addState(new GoNextRegionState);
    // Set on the package rather than on a state inside it, so the message ends the credits during
    // the cards as well as during the gestures.
    credits->addEventTransition(kGoNext, Message::DIE);

    credits->addState(new StaffRollState, true)->addNormalTransition(kHero);
    // Has no transition of its own and repeats its phases until the package is left.
    credits->addState(new VeskGestureState);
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
  panel->setTag(kPanelTag);
  addChild(makeNode<ColorLayer>(kBlack));
  addChild(panel);

  Label* label = place(panel, makeLabel("fonts/DorureVir-English_Number.fnt", "0"), center);
  label->setTag(kCreditTag);
  label->setScale(1.4f);
  label->setOpacity(0);
  if (zald::customAnimationObject* hero = makeHero()) {
    place(panel, hero, center - Vec2{0, hero->getViewSize().height / 2});
    hero->setTag(kHeroTag);
    hero->setOpacity(0);
  }

  // Comes after the panel, the label and the hero, since the states look them up by tag.
  addEngine(std::make_unique<AI::staffRollAI::staffRollViewProcess>(this));
  addControls();
}

void staffRollScene::addControls() {
  constexpr float kInset = 30;
  buttonLayer = makeNode<Node>();
  addChild(buttonLayer, kButtonLayerDepth);
  const float right = getContentSize().width - kInset;

  // Pause and resume share one place, and only one of them is visible at a time. The two handlers
  // swap them.
  addButton("pauseAndResumeButton_01.png", {right, kInset}, kPauseTag,
            &staffRollScene::onTouchEvent_forPause);
  addButton("pauseAndResumeButton_02.png", {right, kInset}, kResumeTag,
            &staffRollScene::onTouchEvent_forResume)
      ->setVisible(false);
  addButton("pauseAndResumeButton_04.png", {right, 77}, kPlay2XTag, &staffRollScene::onTouchEvent_forPlay2X);
  addButton(kLeaveFrame, {kInset, kInset}, kStopTag, &staffRollScene::onTouchEvent_forStop);

  pauseInfo = addHint("staffRollInfo00.png", 0.5f);
  speedUpInfo = addHint("staffRollInfo01.png", 2);
}

Widget* staffRollScene::addButton(std::string_view frame, Vec2 position, int tag, TouchHandler handler) {
  Widget* button = place(buttonLayer, makeIconButton(frame), position, kControlsDepth);
  button->setTag(tag);
  // The handler holds a plain pointer to this scene, which is why releaseTouchCallback takes it
  // off again on exit.
  button->setTouchHandler(std::bind_front(handler, this));
  return button;
}

Node* staffRollScene::addHint(std::string_view frame, float heights) {
  Node* hint = Sprite::createFromFrame(frame);
  // An empty node stands in for a missing frame, so the touch handlers can show and hide the hint
  // without a null check.
  if (!hint) hint = makeNode<Node>();
  hint->setVisible(false);
  // For a hint 40 high, 0.5 puts the centre at 30 and so the lower edge 10 above the window's
  // foot, while 2 puts the centre at 90. Hints of like height can thus show together without
  // overlapping.
  return place(buttonLayer, hint, {getContentSize().width / 2, heights * hint->getContentSize().height + 10},
               kControlsDepth);
}

Widget* staffRollScene::button(int tag) const {
  // There is no null check on the result where it is used, so the four buttons must stay children
  // of buttonLayer under their tags.
  return static_cast<Widget*>(buttonLayer->getChildByTag(tag));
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

// Time itself is stretched, so fades and waits keep their proportions: the six seconds of a card's
// hold pass in one and a half.
void staffRollScene::update(float dt) { DrivenScene::update(speedUp ? dt * kFastForward : dt); }

void staffRollScene::onTouchEvent_forPause(const Touch& touch) {
  if (touch.type != TouchEventType::kBegan) return;
  playFX(Sound::fx_Click_03);
  pauseInfo->setVisible(true);
  button(kPauseTag)->setVisible(false);
  button(kResumeTag)->setVisible(true);
  director().pause();
}

void staffRollScene::onTouchEvent_forResume(const Touch& touch) {
  if (touch.type != TouchEventType::kBegan) return;
  playFX(Sound::fx_Click_03);
  pauseInfo->setVisible(false);
  button(kResumeTag)->setVisible(false);
  button(kPauseTag)->setVisible(true);
  director().resume();
}

void staffRollScene::onTouchEvent_forPlay2X(const Touch& touch) {
  // A finger sliding on the button would otherwise count as a new press each time and repeat the
  // click.
  if (touch.type == TouchEventType::kMoved) return;
  speedUp = !touch.isLifted();
  speedUpInfo->setVisible(speedUp);
  if (speedUp) playFX(Sound::fx_Click_03);
}

void staffRollScene::onTouchEvent_forStop(const Touch& touch) {
  if (touch.type != TouchEventType::kBegan) return;
  playFX(Sound::fx_Click_03);
  button(kStopTag)->setVisible(false);
  // From here on no button answers, so neither a second stop nor a pause can come between this
  // press and the change of scene.
  releaseTouchCallback();
  // The player may stop while the credits are paused, and the skip needs a running director to be
  // carried out.
  director().resume();
  requestSkip();
}

void staffRollScene::releaseTouchCallback() {
  // Runs on stop and again on exit; clearing a handler twice does no harm.
  for (const int tag : {kPauseTag, kResumeTag, kPlay2XTag, kStopTag}) button(tag)->setTouchHandler(nullptr);
}

void staffRollScene::updateForNext() { director().replaceScene(titleScene::create()); }
