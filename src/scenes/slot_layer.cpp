/*
 * Shows one save slot and reports two decisions through its handlers: to start, with the chosen
 * difficulty, and to clear, after a long press. The constructor selects the slot first, because
 * the saved data is then read from RegionClearResults without naming it. A used slot gets its
 * progress and the clear button, an empty one a choice of difficulty with a cursor. Starting sets
 * locked, which shuts off the other touches.
 */
#include "scenes/slot_layer.h"

#include <algorithm>

#include "framework/effect.h"
#include "framework/sound.h"
#include "platform/sprite.h"
#include "save/region_clear_results.h"
#include "scenes/scene_parts.h"
#include "tables/script_table.h"

using namespace scenes;
using zald::RegionClearResults;

namespace NS_PLAYDATASELECT_SCENE {
namespace {

// These are the numbers of the texts in uiScriptTable, so they have to agree with the table.
enum Text {
  kUsedTitleText = 1,
  kEmptyTitleText = 2,
  kDifficultyText = 3,
  kBeforeProgressText = 4,
  kAfterProgressText = 5,
  kEasyText = 6,
  kNormalText = 7,
  kHardText = 8,
  kCountdownText = 9,
};

enum Depth { kBoardDepth, kLabelDepth, kButtonDepth, kCountdownDepth };

enum Tag {
  kEasyButtonTag = 1011,
  kNormalButtonTag,
  kCursorTag,
  kDifficultyLabelTag,
  kProgressLabelTag,
  kCountdownLabelTag,
};

constexpr Vec2 kTitlePosition{-150, 12};
constexpr float kSecondLine = -12;
constexpr std::uint8_t kFaintText = 150;
constexpr std::uint8_t kFaintBoard = 100;
constexpr std::uint8_t kFaintClearButton = 15;
constexpr Color kCountdownColor{255, 127, 127};
constexpr int kClearHoldSeconds = 5;
// The timer is started and stopped by this one name.
constexpr char kClearTimer[] = "updateForClearSlot";

const std::string& text(Text id) { return common::uiScriptTable::get(id); }

const std::string& nameOf(zald::Difficulty difficulty) {
  // No menu offers it, but a save file can hold it.
  constexpr int kHard = 2;
  if (difficulty == kHard) return text(kHardText);
  // Any value other than hard or normal reads as easy.
  return text(difficulty == zald::DIFFICULTY_NORMAL ? kNormalText : kEasyText);
}

int progressPercent() {
  constexpr int kRegionGroups = 9;
  const int cleared = RegionClearResults::getClearDataCount();
  // The whole-number division makes each group worth 11, so four give 44 and eight give 88. Nine
  // would stop at 99, hence the case of its own.
  return cleared == kRegionGroups ? 100 : cleared * (100 / kRegionGroups);
}

}  // namespace

// Replaces the first %d by the number and turns each %% into a single sign, so "%d of 100%%" with
// 5 becomes "5 of 100%". A second %d stays as it is.
std::string insertNumber(std::string_view text, int number) {
  std::string result;
  bool inserted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    // At the last character this is just one character long, so it matches neither pair and
    // nothing is read past the end.
    const std::string_view pair = text.substr(i, 2);
    if (pair == "%d" && !std::exchange(inserted, true)) {
      result += std::to_string(number);
      ++i;
    } else {
      result += text[i];
      if (pair == "%%") ++i;
    }
  }
  return result;
}

PlayDataSlotLayer* PlayDataSlotLayer::create(int slot, StartHandler onStart, ClearHandler onClear) {
  return makeNode<PlayDataSlotLayer>(slot, std::move(onStart), std::move(onClear));
}

PlayDataSlotLayer::PlayDataSlotLayer(int slot, StartHandler onStart, ClearHandler onClear)
    : slotIndex(slot), onStart(std::move(onStart)), onClear(std::move(onClear)) {
  // Has to precede isActive and the other reads, which concern the selected slot.
  RegionClearResults::selectDataSlot(slot);
  Sprite* board = Sprite::createFromFrame("playDataSlotBG.png");
  addChild(board, kBoardDepth);

  if (RegionClearResults::isActive()) {
    setupUsedSlot();
  } else {
    // The board is null when its frame is missing; the rest of the slot is set up all the same.
    if (board) board->setOpacity(kFaintBoard);
    setupEmptySlot();
  }
  Widget* start = place(this, makeIconButton("playDataStartGame.png"), {138, 0}, kButtonDepth);
  start->setPressHandler([this] { onTouchBegan_forStartGame(); });
}

void PlayDataSlotLayer::setupUsedSlot() {
  // Barely there, so that nobody erases a game out of curiosity.
  Widget* clear =
      place(this, Widget::createWithPicture("playDataClearData.png", {60, 60}), {-192, 0}, kButtonDepth);
  if (Sprite* picture = clear->getPicture()) picture->setOpacity(kFaintClearButton);
  // A touch handler and not a press handler, since the hold needs both the beginning and the
  // lifting of the finger.
  clear->setTouchHandler([this](const Touch& touch) { onTouchBegan_forClearSlot(touch); });

  addLabel(text(kUsedTitleText) + std::to_string(slotIndex), kTitlePosition, 0);
  difficultyLabel_ =
      addLabel(text(kDifficultyText) + nameOf(RegionClearResults::getDifficulty()), {-80, kSecondLine});
  progressLabel_ =
      addLabel(text(kBeforeProgressText) + std::to_string(progressPercent()) + text(kAfterProgressText),
               {40, kSecondLine});
  // Lies on the same line as the difficulty and the progress, so it stays hidden until
  // showCountdown swaps it with them.
  countdownLabel_ = addLabel(insertNumber(text(kCountdownText), kClearHoldSeconds), {-24, kSecondLine});
  difficultyLabel_->setTag(kDifficultyLabelTag);
  progressLabel_->setTag(kProgressLabelTag);
  countdownLabel_->setTag(kCountdownLabelTag);
  countdownLabel_->setZOrder(kCountdownDepth);
  countdownLabel_->setColor(kCountdownColor);
  countdownLabel_->setVisible(false);
}

void PlayDataSlotLayer::setupEmptySlot() {
  constexpr float kChoicesLeft = -34;
  constexpr float kChoiceGap = 10;

  addLabel(text(kEmptyTitleText), kTitlePosition, 0)->setOpacity(kFaintText);
  // Anchored at its right end, so the words stop where the first choice begins, however long they
  // are in a language.
  Label* prefix = addLabel(text(kDifficultyText), {kChoicesLeft, kSecondLine}, 1);
  prefix->setOpacity(kFaintText);
  prefix->setZOrder(kButtonDepth);

  cursor_ = zald::Effect::create({}, EffectId::kDifficultyCursor);
  if (cursor_) cursor_->setTag(kCursorTag);
  addChild(cursor_, kLabelDepth);

  const auto addChoice = [&](int textId, float x) {
    Widget* button = makeCaptionedButton("difficultyGuide.png", textId);
    // x is the left edge, and half the width is added to get the middle. With a width of 50, easy
    // stands at -34 + 25 = -9; normal starts at -34 + 50 + 10 = 26 and stands at 51.
    return place(this, button, {x + button->getContentSize().width / 2, kSecondLine}, kButtonDepth);
  };
  easyButton_ = addChoice(kEasyText, kChoicesLeft);
  easyButton_->setTag(kEasyButtonTag);
  easyButton_->setPressHandler([this] { onTouchBegan_forDifficultySelect_Easy(); });
  normalButton_ = addChoice(kNormalText, kChoicesLeft + easyButton_->getContentSize().width + kChoiceGap);
  normalButton_->setTag(kNormalButtonTag);
  normalButton_->setPressHandler([this] { onTouchBegan_forDifficultySelect_Normal(); });
  // Possible only now that the button has its place. The cursor may be null, so it is checked
  // before each use.
  if (cursor_) cursor_->setPosition(easyButton_->getPosition());
}

Label* PlayDataSlotLayer::addLabel(std::string text, Vec2 position, float anchorX) {
  Label* label = place(this, makeScriptLabel(std::move(text)), position, kLabelDepth);
  label->setAnchorPoint({anchorX, 0.5f});
  return label;
}

void PlayDataSlotLayer::onTouchBegan_forDifficultySelect_Easy() { selectDifficulty(zald::DIFFICULTY_EASY); }

void PlayDataSlotLayer::onTouchBegan_forDifficultySelect_Normal() {
  selectDifficulty(zald::DIFFICULTY_NORMAL);
}

void PlayDataSlotLayer::selectDifficulty(zald::Difficulty chosen) {
  // Once the game is starting, the difficulty handed over can no longer be changed.
  if (locked) return;
  playFX(Sound::fx_Click_03);
  const Widget* button = chosen == zald::DIFFICULTY_EASY ? easyButton_ : normalButton_;
  if (cursor_) cursor_->setPosition(button->getPosition());
  difficulty = chosen;
}

void PlayDataSlotLayer::onTouchBegan_forStartGame() {
  // Only the first press gets through, so onStart is called once.
  if (std::exchange(locked, true)) return;
  playFX(Sound::fx_Click_03);
  // Stops a hold that is still running on the clear button, which could otherwise erase the slot
  // that is being started.
  unschedule(kClearTimer);
  onStart(slotIndex, difficulty);
}

void PlayDataSlotLayer::onTouchBegan_forClearSlot(const Touch& touch) {
  if (locked) return;
  if (touch.type == TouchEventType::kBegan) {
    playFX(Sound::fx_Click_03);
    showCountdown(true);
    clearHoldTime = 0;
    // Puts the full count back on the label, which may still show where an earlier, shorter hold
    // ended.
    updateForClearSlot(0);
    schedule(kClearTimer, 0, [this](float dt) { updateForClearSlot(dt); });
  } else if (touch.isLifted()) {
    showCountdown(false);
    // Letting go early loses the time held; the next hold starts from zero.
    clearHoldTime = 0;
    unschedule(kClearTimer);
  }
}

void PlayDataSlotLayer::updateForClearSlot(float dt) {
  clearHoldTime += dt;
  // Whole seconds held are taken off, so the label shows 5 during the first second and 4 at 1.2
  // seconds. The maximum keeps a long frame from showing a negative number.
  const int secondsLeft = std::max(0, kClearHoldSeconds - static_cast<int>(clearHoldTime));
  countdownLabel_->setString(insertNumber(text(kCountdownText), secondsLeft));
  if (clearHoldTime <= kClearHoldSeconds) return;
  // Stopped before the handler is called, so one hold clears the slot once.
  unschedule(kClearTimer);
  onClear(slotIndex);
}

// Needs the three labels of a used slot; only its clear button leads here.
void PlayDataSlotLayer::showCountdown(bool shown) {
  difficultyLabel_->setVisible(!shown);
  progressLabel_->setVisible(!shown);
  countdownLabel_->setVisible(shown);
}

}  // namespace NS_PLAYDATASELECT_SCENE
