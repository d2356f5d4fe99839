#include "scenes/opening_scene.h"

#include <algorithm>

#include "framework/effect.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "platform/sprite.h"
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

// What appears with a card, and stays when the card has gone.
struct Companion {
  Node* node = nullptr;
  float riseOnArrival = 0;
  float riseAsCardGoes = 0;
};

// One card of the story: it fades in, holds and fades out.
class OpStep : public FSM::State {
 public:
  OpStep(Node* card, Companion companion) : card_(card), companion_(companion) { show(false); }

  void onEnter() override {
    if (companion_.node) startY_ = companion_.node->getPositionY();
    show(true);
    fadeIn(0);
  }

  void update(float dt) override {
    timer_ += dt;
    switch (phase_) {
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
  enum class Phase { kFadeIn, kHold, kFadeOut };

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
  Phase phase_ = Phase::kFadeIn;
  float timer_ = 0;
  float startY_ = 0;
};

// Lays the story out on the panel, and plays it.
class openingViewProcess : public FSM::Engine {
 public:
  openingViewProcess(openingScene* scene, Node* panel) : Engine(scene), panel_(panel) {
    addCard({.node = addPicture("towerPiece.png", kTowerPosition, 3), .riseAsCardGoes = -kTowerSink});
    addCard({.node = addPicture("labPiece.png", kLabPosition, 4)});
    addCard();

    const Companion redStar = addStar(EffectId::kStoryRedStar, 245);
    if (redStar.node) redStar.node->setScaleX(-1);
    addCard(redStar);
    addCard(addStar(EffectId::kStoryGreenStar, 345));
    addCard(addStar(EffectId::kStoryBlueStar, 445));
    addCard();

    addCard(addCreature(EffectId::kStorySlime, EffectId::kStorySpider, 245));
    addCard(addCreature(EffectId::kStoryEye, EffectId::kStoryGolem, 345));
    addCard(addCreature(EffectId::kStorySkull, EffectId::kStoryHand, 445));

    while (cards_ < kCardCount) addCard();
    root().addState(new GoNextState);
  }

 private:
  static constexpr int kCardCount = 14;

  // The cards' texts are numbered from 1, and each card leads to the state added after it.
  void addCard(Companion companion = {}) {
    const int number = ++cards_;
    Label* card = place(panel_, makeScriptLabel(openingScriptTable::get(number)), kCardPosition, 1);
    card->setScale(2);
    root().addState(new OpStep(card, companion), number == 1)->addNormalTransition(number);
  }

  Node* addPicture(std::string_view frame, Vec2 position, int z) {
    Sprite* picture = place(panel_, Sprite::createFromFrame(frame), position, z);
    if (picture) {
      picture->setScale(1.8f);
      picture->getTexture().setFilter(platform::Texture::Filter::kNearest);
    }
    return picture;
  }

  Node* addEffect(EffectId effect, Vec2 position) {
    Node* node = zald::Effect::create(position, effect);
    panel_->addChild(node);
    return node;
  }

  Companion addStar(EffectId effect, float x) {
    return {.node = addEffect(effect, {x, kAbove}), .riseOnArrival = -kTravel};
  }

  Companion addCreature(EffectId one, EffectId other, float x) {
    const EffectId effect = common::ZaldMath::getRandom_Int(0, 1) == 0 ? one : other;
    return {.node = addEffect(effect, {x, kBelow}), .riseOnArrival = kTravel};
  }

  Node* panel_;
  int cards_ = 0;
};

}  // namespace
}  // namespace AI::openingAI

openingScene::openingScene() {
  Node* panel = makePanel({Setting::baseWidth, Setting::baseHeight});
  addChild(panel);

  openingScriptTable::load(Setting::getLanguageType());
  addEngine(std::make_unique<AI::openingAI::openingViewProcess>(this, panel));
  openingScriptTable::clear();
}

void openingScene::onEnter() {
  DrivenScene::onEnter();
  common::zaldSound::playBGM(Music::kOpening);
  if (hasPassed(GameFlags::kOpeningSeen)) onSpaceOrTouch([this] { goNext(); });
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
