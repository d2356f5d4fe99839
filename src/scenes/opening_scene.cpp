#include "scenes/opening_scene.h"

#include <algorithm>

#include "framework/effect.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"
#include "scenes/scene_parts.h"
#include "scenes/setting_scene.h"
#include "scenes/story_flags.h"
#include "scenes/title_scene.h"
#include "tables/script_table.h"

using namespace scenes;
using common::openingScriptTable;
using common::Setting;
using zald::GameFlags;

namespace AI::openingAI {
namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kHoldSeconds = 0.6f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kArrivalSeconds = 0.5f;

constexpr Vec2 kCardPosition{345, Setting::baseHeight / 2};
constexpr Vec2 kTowerPosition{120, Setting::baseHeight / 2};
constexpr float kTowerSink = 20;
constexpr Vec2 kLabPosition = kTowerPosition + Vec2{0, 85 - kTowerSink};
// The stars and the creatures wait off the panel.
constexpr float kAbove = Setting::baseHeight + 100;
constexpr float kBelow = -115;
constexpr float kTravel = 180;
constexpr float kLeftColumn = 245;
constexpr float kMiddleColumn = 345;
constexpr float kRightColumn = 445;

enum Depth { kCardDepth = 1, kTowerDepth = 3, kLabDepth = 4 };

// What appears with a card, and stays when the card has gone.
struct Companion {
  Node* node = nullptr;
  float riseOnArrival = 0;
  float riseAsCardGoes = 0;
};

// One card of the story: it fades in, holds and fades out.
class CardState : public FSM::State {
 public:
  CardState(Node* card, Companion companion) : card_(card), companion_(companion) { show(false); }

  void onEnter() override { setPhase(Phase::kShow); }

  void update(float dt) override {
    timer_ += dt;
    switch (phase_) {
      case Phase::kShow:
        if (companion_.node) startY_ = companion_.node->getPositionY();
        show(true);
        fadeIn(0);
        setPhase(Phase::kFadeIn);
        break;
      case Phase::kFadeIn:
        fadeIn(timer_);
        if (timer_ >= kFadeInSeconds) setPhase(Phase::kHold);
        break;
      case Phase::kHold:
        if (timer_ > kHoldSeconds) setPhase(Phase::kFadeOut);
        break;
      case Phase::kFadeOut:
        fadeOut(std::min(timer_ / kFadeOutSeconds, 1.f));
        if (timer_ >= kFadeOutSeconds) onTransition();
        break;
    }
  }

  void onExit() override {
    State::onExit();
    card_->setVisible(false);
  }

 private:
  enum class Phase { kShow, kFadeIn, kHold, kFadeOut };

  void setPhase(Phase phase) {
    phase_ = phase;
    timer_ = 0;
  }

  void show(bool shown) {
    card_->setVisible(shown);
    if (companion_.node) companion_.node->setVisible(shown);
  }

  void fadeIn(float seconds) {
    setOpacityShare(card_, seconds / kFadeInSeconds);
    setOpacityShare(companion_.node, seconds / kFadeInSeconds);
    raiseCompanion(companion_.riseOnArrival * std::min(seconds / kArrivalSeconds, 1.f));
  }

  void fadeOut(float share) {
    setOpacityShare(card_, 1 - share);
    raiseCompanion(companion_.riseOnArrival + companion_.riseAsCardGoes * share);
  }

  void raiseCompanion(float rise) {
    if (companion_.node) companion_.node->setPositionY(startY_ + rise);
  }

  Node* card_;
  Companion companion_;
  Phase phase_ = Phase::kShow;
  float timer_ = 0;
  float startY_ = 0;
};

// A chapter of the story. It lays its cards out on the panel, and is over on the update after the last.
class OpStep : public FSM::Package {
 public:
  void update(float dt) override {
    if (!currentChild()) return onTransition();
    Package::update(dt);
  }

 protected:
  OpStep(Node* panel, int firstText, int lastText)
      : panel_(panel), firstText_(firstText), lastText_(lastText), nextText_(firstText) {}

  void addCard(Companion companion = {}) {
    const int text = nextText_++;
    Label* card = place(panel_, makeScriptLabel(openingScriptTable::get(text)), kCardPosition, kCardDepth);
    card->setScale(2);
    State* state = addState(new CardState(card, companion), text == firstText_);
    state->addNormalTransition(text == lastText_ ? FSM::kLeave : state->index() + 1);
  }

  // The chapter's remaining cards, which stand alone.
  void addPlainCards() {
    while (nextText_ <= lastText_) addCard();
  }

  // Seen in the story alone, so its texture goes with it.
  Node* addPicture(std::string_view frame, Vec2 position, Depth depth) {
    constexpr float kScale = 1.8f;
    Sprite* picture = place(panel_, Sprite::createFromFrame(frame), position, depth);
    if (picture) {
      picture->setScale(kScale);
      picture->getTexture().setFilter(platform::Texture::Filter::kNearest);
      spriteCache().removeTexture(picture->getTexture());
    }
    return picture;
  }

  Node* addEffect(EffectId effect, Vec2 position) {
    Node* node = zald::Effect::create(position, effect);
    panel_->addChild(node);
    return node;
  }

 private:
  Node* panel_;
  int firstText_;
  int lastText_;
  int nextText_;
};

// The tower, and the laboratory on top of it.
class OpStep1 : public OpStep {
 public:
  explicit OpStep1(Node* panel) : OpStep(panel, 1, 3) {
    addCard(
        {.node = addPicture("towerPiece.png", kTowerPosition, kTowerDepth), .riseAsCardGoes = -kTowerSink});
    addCard({.node = addPicture("labPiece.png", kLabPosition, kLabDepth)});
    addPlainCards();
  }
};

// Three stars fall.
class OpStep2 : public OpStep {
 public:
  explicit OpStep2(Node* panel) : OpStep(panel, 4, 7) {
    if (Node* red = addStar(EffectId::kStoryRedStar, kLeftColumn)) red->setScaleX(-1);
    addStar(EffectId::kStoryGreenStar, kMiddleColumn);
    addStar(EffectId::kStoryBlueStar, kRightColumn);
    addPlainCards();
  }

 private:
  Node* addStar(EffectId effect, float x) {
    Node* star = addEffect(effect, {x, kAbove});
    addCard({.node = star, .riseOnArrival = -kTravel});
    return star;
  }
};

// Three creatures rise, not always the same ones.
class OpStep3 : public OpStep {
 public:
  explicit OpStep3(Node* panel) : OpStep(panel, 8, 10) {
    addCreature(EffectId::kStorySlime, EffectId::kStorySpider, kLeftColumn);
    addCreature(EffectId::kStoryEye, EffectId::kStoryGolem, kMiddleColumn);
    addCreature(EffectId::kStorySkull, EffectId::kStoryHand, kRightColumn);
  }

 private:
  void addCreature(EffectId one, EffectId other, float x) {
    const EffectId effect = common::ZaldMath::getRandom_Int(0, 1) == 0 ? one : other;
    addCard({.node = addEffect(effect, {x, kBelow}), .riseOnArrival = kTravel});
  }
};

class OpStep4 : public OpStep {
 public:
  explicit OpStep4(Node* panel) : OpStep(panel, 11, 14) { addPlainCards(); }
};

class GoNextState : public FSM::StateOf<openingScene> {
  void onEnter() override { owner().onNextWithFSM(); }
};

class MainPhase : public FSM::Package {
 public:
  explicit MainPhase(Node* panel) {
    enum Child { kTower, kStars, kCreatures, kLastWords, kGoNext };

    addState(new OpStep1(panel), true)->addNormalTransition(kStars);
    addState(new OpStep2(panel))->addNormalTransition(kCreatures);
    addState(new OpStep3(panel))->addNormalTransition(kLastWords);
    addState(new OpStep4(panel))->addNormalTransition(kGoNext);
    addState(new GoNextState);
  }
};

class openingViewProcess : public FSM::Engine {
 public:
  openingViewProcess(openingScene* scene, Node* panel) : Engine(scene) {
    root().addState(new MainPhase(panel), true);
  }
};

}  // namespace
}  // namespace AI::openingAI

openingScene::openingScene() {
  Node* panel = makePanel({Setting::baseWidth, Setting::baseHeight});
  addChild(panel);

  openingScriptTable::load(Setting::getLanguageType());
  addEngine(std::make_unique<AI::openingAI::openingViewProcess>(this, panel));
  // The cards keep the script font; the next scene loads it anew.
  spriteCache().removeFont(Setting::getFontPath_forScript());
  openingScriptTable::clear();
}

void openingScene::onEnter() {
  DrivenScene::onEnter();
  common::zaldSound::playBGM(Music::kOpening);
  if (!hasPassed(GameFlags::kOpeningSeen)) return;
  listenForSpace([this] { goNext(); });
  listenForTouch([this] { goNext(); });
}

void openingScene::updateForNext() {
  markPassed(GameFlags::kOpeningSeen);
  // The player pressed start once, but quit before the settings came up.
  if (hasPassed(GameFlags::kTitlePassed) && !hasPassed(GameFlags::kSettingsVisited)) {
    director().replaceScene(settingScene::create(false));
  } else {
    director().replaceScene(titleScene::create());
  }
}
