/*
 * Keeps the score of a finished region and draws what it is made of in two rows. Each showEnemy or
 * showPlayer takes the next item, adds its picture and updates the total and its label; grantCoins
 * then turns the total into money. Callers ask hasEnemyLeft or hasPlayerLeft before each step, and
 * grant the coins last, as a later score would overwrite their text.
 */
#include "scenes/result_board.h"

#include <algorithm>

#include "framework/fonts.h"
#include "framework/sound.h"
#include "platform/color_layer.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"
#include "player/items/inventory.h"
#include "scenes/scene_parts.h"
#include "tables/monster_info.h"
#include "tables/setting.h"

using namespace scenes;

namespace {

constexpr int kFlawlessBonus = 100;
constexpr int kHitPenalty = 47;
constexpr float kMoneyRate = 0.23f;
constexpr char kCoinSign[] = "B";

constexpr Size kPanel{common::Setting::baseWidth - 64, common::Setting::baseHeight - 64};
constexpr float kMargin = 40;
constexpr float kEnemyLine = 15;
constexpr float kEnemySpacing = 40;
constexpr float kPlayerSpacing = 20;
constexpr float kPlayerLine = kPanel.height - 55;

// How far along its row a picture stands. A long row closes up to stay between the margins.
float offsetInRow(size_t index, size_t count, float widestSpacing) {
  // Counting at least two items keeps the divisor above zero; a lone picture has index 0 and
  // stands at the margin anyway.
  const float gaps = static_cast<float>(std::max<size_t>(count, 2) - 1);
  return static_cast<float>(index) * std::min((kPanel.width - 2 * kMargin) / gaps, widestSpacing);
}

}  // namespace

ResultBoard::ResultBoard(std::vector<int> enemies, int hits)
    : ColorLayer(kBlack), enemies_(std::move(enemies)), hits_(hits) {
  setTag(kPanelTag);
  layOutAsPanel(*this, kPanel);

  const auto addBand = [this](float bottom, float height) {
    place(this, makeNode<ColorLayer>(kWhite), {0, bottom})->setContentSize({kPanel.width, height});
  };
  // The two white bands leave black from 0.5 to 0.8 of the height, with the score in its middle at
  // 0.65.
  addBand(0, kPanel.height * 0.5f);
  addBand(kPanel.height * 0.8f, kPanel.height * 0.2f);

  Label* score = place(this, makeLabel(Fonts::kPrice, "0"), {kPanel.width / 2, kPanel.height * 0.65f});
  score->setTag(kScoreLabelTag);
  score->setScale(2);
  score->enableShadow(kBlack, {2, -2});
}

void ResultBoard::showEnemy(bool asPortrait) {
  // Counted before the lookup, so an unknown monster is passed over and cannot hold up the tally.
  const size_t index = enemyProcessedCount_++;
  const auto monster = common::monsterInfoTable::get(enemies_[index]);
  if (!monster) return;

  const std::string portrait = monster->data["portrait"].asString();
  // Falls back to the animation's base frame when the portrait is not wanted or has no frame.
  addPicture(asPortrait && spriteCache().getFrame(portrait) ? portrait : monster->animation.base,
             {kMargin + offsetInRow(index, enemies_.size(), kEnemySpacing), kEnemyLine});
  addScore(monster->score);
}

// Fills the row from the right margin leftwards. Three hits cost 141 points.
void ResultBoard::showPlayer() {
  addPicture(
      isFlawless() ? "pc0001_win_02.png" : "pc0001_dying_01.png",
      {kPanel.width - kMargin - offsetInRow(playerProcessedCount_++, hits_, kPlayerSpacing), kPlayerLine});
  addScore(isFlawless() ? kFlawlessBonus : -kHitPenalty);
}

void ResultBoard::bounceScore() { scoreLabel().setScale(3); }

void ResultBoard::grantCoins() {
  if (std::exchange(coinViewProcessed_, true)) return;
  // Rounds up, so 101 points give 24 coins; a total below zero gives none.
  const int coins = static_cast<int>(std::ceil(kMoneyRate * static_cast<float>(std::max(totalScore_, 0))));
  scoreLabel().setString(kCoinSign + std::to_string(coins));
  scoreLabel().setScale(4);
  zald::Inventory::equipBonusCoin(coins);
  playFX(Sound::fx_Pickup_01);
}

Label& ResultBoard::scoreLabel() const { return static_cast<Label&>(*getChildByTag(kScoreLabelTag)); }

// Anchored at the bottom centre, so pictures of different heights stand on one line.
void ResultBoard::addPicture(const std::string& frame, Vec2 foot) {
  Sprite* picture = place(this, Sprite::createFromFrame(frame), foot);
  if (picture) picture->setAnchorPoint({0.5f, 0});
}

void ResultBoard::addScore(int points) {
  totalScore_ += points;
  scoreLabel().setString(std::to_string(totalScore_));
}
