/*
 * Builds the whole story up front, hidden on one panel, and then lets a state machine reveal it
 * piece by piece. The constructor fills the panel and adds the engine; the chapter states find
 * their cards and companions by tag, so the tags are the only link between the two halves. The
 * chapters run one after another, and the state behind the last one tells the scene to go on,
 * where updateForNext picks the scene that follows.
 */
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

namespace {

// Cards take the tags 101 to 114, stars 201 to 203 and creatures 301 to 303, so the ranges stay
// apart. Zero must stay unused, as a card reads it as having no companion.
enum Tag {
  kTowerTag = 1,
  kLabTag = 2,
  kPanelTag = 10,
  kFirstCardTag = 101,
  kFirstStarTag = 201,
  kFirstCreatureTag = 301,
};
enum Depth { kCardDepth = 1, kTowerDepth = 3, kLabDepth = 4 };

constexpr int kCardCount = 14;
constexpr Vec2 kCardPosition{345, Setting::baseHeight / 2};
constexpr Vec2 kTowerPosition{120, Setting::baseHeight / 2};
// The stars and the creatures wait off the panel, in three columns.
constexpr float kAbove = Setting::baseHeight + 100;
// The creatures rise by 180 from here and come to rest at 65, while the stars fall by 180 to 80
// below the top.
constexpr float kBelow = -115;
constexpr float kColumns[] = {245, 345, 445};

// Texts are numbered from 1, so text 1 gets tag 101 and text 14 gets tag 114.
constexpr int cardTag(int text) { return kFirstCardTag + text - 1; }

// The cast drops the fraction and needs a value from 0 to 255; runCycle handles the ends of its
// fades apart to keep to that.
void setOpacity(Node* node, float opacity) {
  if (node) node->setOpacity(static_cast<std::uint8_t>(opacity));
}

// The nodes are built hidden, so a fade-in has to make them visible first, at zero opacity so that
// nothing flashes up.
void showAtNoOpacity(Node* node) {
  if (!node) return;
  node->setVisible(true);
  node->setOpacity(0);
}

}  // namespace

namespace AI::openingAI {
namespace {

// How a card's companion moves while the card is up.
enum class Motion {
  kNone,
  // Sinks while the card fades out.
  kSink,
  // Stands on top of the tower.
  kOnTower,
  // Falls, or rises, into place while the card fades in.
  kFall,
  kRise,
};

struct Card {
  int tag;
  // Zero means that the card comes alone.
  int companionTag = 0;
  Motion motion = Motion::kNone;
};

// A chapter of the story: its cards come up one after another, each taking four phases, and the phase
// after the last card ends the chapter. A companion comes with its card and stays when the card has gone.
class OpStep : public FSM::StateOf<openingScene> {
 public:
  // The panel has to be among the scene's children by now, which is why the constructor adds it
  // before the engine.
  void onEnter() override {
    panel_ = owner().getChildByTag(kPanelTag);
    phase_ = 0;
    timer_ = 0;
  }

  // phase_ runs on through all cards: the quotient names the card and the remainder its phase.
  // Phase 6 is 6 / 4 = 1, the second card, and 6 % 4 = 2, its hold. A chapter of three cards ends
  // at phase 12.
  void update(float dt) override {
    const size_t card = phase_ / kPhasesPerCard;
    // Has to come before the lookup below, which would read past the last card.
    if (card == cards_.size()) return onTransition();
    runCycle(cards_[card], dt);
    State::update(dt);
  }

 protected:
  explicit OpStep(std::vector<Card> cards) : cards_(std::move(cards)) {}

 private:
  // The last name counts the others, so a new phase belongs before it.
  enum CyclePhase { kShow, kFadeIn, kHold, kFadeOut, kPhasesPerCard };

  static constexpr float kHoldSeconds = 0.6f;
  static constexpr float kTravel = 180;
  static constexpr float kSink = 20;
  static constexpr float kTowerToLab = 85;

  // Moves one card on by one update. A text or companion that was not found is skipped, while the
  // timing stays the same.
  void runCycle(const Card& card, float dt) {
    Node* text = panel_ ? panel_->getChildByTag(card.tag) : nullptr;
    Node* companion = panel_ && card.companionTag ? panel_->getChildByTag(card.companionTag) : nullptr;

    switch (phase_ % kPhasesPerCard) {
      case kShow:
        // Has to happen before startY_ is taken, so that the height on the tower is the one
        // remembered.
        if (card.motion == Motion::kOnTower) placeOnTower(companion);
        showAtNoOpacity(text);
        showAtNoOpacity(companion);
        // Movements are worked out from this height and the timer, not added up frame by frame, so
        // uneven frames cannot make them drift.
        if (companion) startY_ = companion->getPositionY();
        return nextPhase();
      case kFadeIn: {
        // Two seconds; a moving companion is in place after the first half second.
        timer_ += dt / 2;
        // The timer gains 0.5 a second here, so after half a second it is 0.25 and 4 * 180 * 0.25
        // gives the full 180; the minimum holds it there.
        if (card.motion == Motion::kFall)
          moveTo(companion, startY_ - std::min(4 * kTravel * timer_, kTravel));
        if (card.motion == Motion::kRise)
          moveTo(companion, startY_ + std::min(4 * kTravel * timer_, kTravel));
        const float opacity = 255 * timer_;
        // After one second the timer is 0.5 and the opacity 127. A frame that reaches 255 or more
        // goes on to the exact end values below, so the cast never sees too large a number.
        if (opacity < 255) {
          setOpacity(text, opacity);
          setOpacity(companion, opacity);
          return;
        }
        setOpacity(text, 255);
        setOpacity(companion, 255);
        // Taken anew at the place of rest, from which a sinking companion starts.
        if (companion) startY_ = companion->getPositionY();
        return nextPhase();
      }
      case kHold:
        timer_ += dt;
        if (timer_ > kHoldSeconds) nextPhase();
        return;
      case kFadeOut: {
        // Half a second, for the card alone.
        timer_ += 2 * dt;
        // After a quarter of a second the timer is 0.5 and the companion 10 lower; it stops at 20.
        if (card.motion == Motion::kSink) moveTo(companion, startY_ - std::min(kSink * timer_, kSink));
        const float opacity = 255 - 255 * timer_;
        // At zero or below the card is hidden outright, so a negative opacity never reaches the
        // cast.
        if (opacity > 0) return setOpacity(text, opacity);
        if (text) {
          text->setOpacity(0);
          text->setVisible(false);
        }
        return nextPhase();
      }
    }
  }

  // Uses the tower's present place, so it counts on the first card having already sunk the tower
  // by 20: the laboratory ends up 65 above the middle, not 85.
  void placeOnTower(Node* lab) const {
    Node* tower = panel_->getChildByTag(kTowerTag);
    if (lab && tower) lab->setPosition(tower->getPosition() + Vec2{0, kTowerToLab});
  }

  static void moveTo(Node* node, float y) {
    if (node) node->setPositionY(y);
  }

  // Time left over from the finished phase is dropped, so each phase begins at zero and takes at
  // least one update.
  void nextPhase() {
    ++phase_;
    timer_ = 0;
  }

  std::vector<Card> cards_;
  // Borrowed from the scene, and looked up on each entry.
  Node* panel_ = nullptr;
  size_t phase_ = 0;
  // Seconds while a card holds, but the finished share, from 0 to 1, while it fades.
  float timer_ = 0;
  float startY_ = 0;
};

// The tower, and the laboratory on top of it.
class OpStep1 : public OpStep {
 public:
  OpStep1()
      : OpStep(
            {{cardTag(1), kTowerTag, Motion::kSink}, {cardTag(2), kLabTag, Motion::kOnTower}, {cardTag(3)}}) {
  }
};

// Three stars fall.
class OpStep2 : public OpStep {
 public:
  OpStep2()
      : OpStep({{cardTag(4), kFirstStarTag, Motion::kFall},
                {cardTag(5), kFirstStarTag + 1, Motion::kFall},
                {cardTag(6), kFirstStarTag + 2, Motion::kFall},
                {cardTag(7)}}) {}
};

// Three creatures rise.
class OpStep3 : public OpStep {
 public:
  OpStep3()
      : OpStep({{cardTag(8), kFirstCreatureTag, Motion::kRise},
                {cardTag(9), kFirstCreatureTag + 1, Motion::kRise},
                {cardTag(10), kFirstCreatureTag + 2, Motion::kRise}}) {}
};

// Four cards with no companion. The pictures of the earlier chapters stay behind them, since
// nothing hides a companion again.
class OpStep4 : public OpStep {
 public:
  OpStep4() : OpStep({{cardTag(11)}, {cardTag(12)}, {cardTag(13)}, {cardTag(14)}}) {}
};

// Acts on entry and has no way out, as the scene is about to be replaced.
class GoNextState : public FSM::StateOf<openingScene> {
  void onEnter() override { owner().onNextWithFSM(); }
};

class MainPhase : public FSM::Package {
 public:
  MainPhase() {
    // The transitions name their targets by these numbers, so the order must match that of the
    // addState calls.
    enum Child { kTower, kStars, kCreatures, kLastWords, kGoNext };

    addState(new OpStep1, true)->addNormalTransition(kStars);
    addState(new OpStep2)->addNormalTransition(kCreatures);
    addState(new OpStep3)->addNormalTransition(kLastWords);
    addState(new OpStep4)->addNormalTransition(kGoNext);
    addState(new GoNextState);
  }
};

class openingViewProcess : public FSM::Engine {
 public:
  explicit openingViewProcess(openingScene* scene) : Engine(scene) { root().addState(new MainPhase, true); }
};

}  // namespace
}  // namespace AI::openingAI

openingScene::openingScene() {
  Node* panel = makePanel({Setting::baseWidth, Setting::baseHeight});
  panel->setTag(kPanelTag);
  addChild(panel);
  // Has to be loaded before addCards reads the texts, and is cleared only after the last card is
  // made.
  openingScriptTable::load(Setting::getLanguageType());

  // Seen in the story alone, so their textures go with them.
  const auto addPicture = [panel](std::string_view frame, int tag, int depth, Vec2 position) {
    Sprite* picture = place(panel, Sprite::createFromFrame(frame), position, depth);
    if (!picture) return;
    picture->setTag(tag);
    picture->setScale(1.8f);
    picture->setVisible(false);
    // Keeps the pixels hard-edged at 1.8 times their size.
    picture->getTexture().setFilter(platform::Texture::Filter::kNearest);
    spriteCache().removeTexture(picture->getTexture());
  };
  const auto addCards = [panel](int first, int last) {
    for (int text = first; text <= last; ++text) {
      Label* card = place(panel, makeScriptLabel(openingScriptTable::get(text)), kCardPosition, kCardDepth);
      card->setTag(cardTag(text));
      card->setScale(2);
      card->setVisible(false);
    }
  };
  const auto addEffect = [panel](EffectId effect, int tag, Vec2 position) {
    Node* node = zald::Effect::create(position, effect);
    // Gives null back, so the caller checks before it changes the effect.
    if (!node) return node;
    node->setTag(tag);
    node->setVisible(false);
    panel->addChild(node);
    return node;
  };

  addPicture("towerPiece.png", kTowerTag, kTowerDepth, kTowerPosition);
  // The first chapter puts it on the tower.
  addPicture("labPiece.png", kLabTag, kLabDepth, {});
  addCards(1, 3);
  const EffectId stars[] = {EffectId::kStoryRedStar, EffectId::kStoryGreenStar, EffectId::kStoryBlueStar};
  for (int i = 0; i < 3; ++i) {
    Node* star = addEffect(stars[i], kFirstStarTag + i, {kColumns[i], kAbove});
    // Mirrors the first star.
    if (star && i == 0) star->setScaleX(-1);
  }
  addCards(4, 7);
  // Not always the same creatures.
  const std::pair<EffectId, EffectId> creatures[] = {{EffectId::kStorySlime, EffectId::kStorySpider},
                                                     {EffectId::kStoryEye, EffectId::kStoryGolem},
                                                     {EffectId::kStorySkull, EffectId::kStoryHand}};
  for (int i = 0; i < 3; ++i) {
    const auto [one, other] = creatures[i];
    // Each column draws for itself, so the pairs mix freely into eight possible sets.
    addEffect(common::ZaldMath::getRandom_Int(0, 1) == 0 ? one : other, kFirstCreatureTag + i,
              {kColumns[i], kBelow});
  }
  addCards(8, kCardCount);

  // The cards keep the script font; the next scene loads it anew.
  spriteCache().removeFont(Setting::getFontPath_forScript());
  openingScriptTable::clear();
  // Comes last, when everything that the states look up by tag is in place.
  addEngine(std::make_unique<AI::openingAI::openingViewProcess>(this));
}

void openingScene::onEnter() {
  DrivenScene::onEnter();
  common::zaldSound::playBGM(Music::kOpening);
  // Without the flag no listener is added, and a first showing runs to its end.
  if (!hasPassed(GameFlags::kOpeningSeen)) return;
  listenForSpace([this] { goNext(); });
  listenForTouch([this] { goNext(); });
}

void openingScene::updateForNext() {
  // Set on leaving, so a first showing that is broken off by quitting starts again next time.
  markPassed(GameFlags::kOpeningSeen);
  // The player pressed start once, but quit before the settings came up.
  if (hasPassed(GameFlags::kTitlePassed) && !hasPassed(GameFlags::kSettingsVisited)) {
    // With false the settings lead back to the title instead of on to the slots.
    director().replaceScene(settingScene::create(false));
  } else {
    director().replaceScene(titleScene::create());
  }
}
