/*
 * Provides the scenes that stand between two others while the game's state is put in order. Most
 * are a TransitionScene, which is given a function to run once it is scheduled: that function
 * clears what the next scene must not inherit and then replaces the scene. The stairs scene does
 * the same work at the end of a short animation driven by its update. What is cleared depends on
 * the way taken: going on to the next region keeps the hero's stats and weapon, while ending a run
 * resets them.
 */
#include "level/transition_scenes.h"

#include <algorithm>

#include "framework/effect.h"
#include "framework/sound.h"
#include "level/region.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "player/items/inventory.h"
#include "scenes/setting_scene.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/title_scene.h"
#include "tables/drop_table.h"
#include "tables/region_info.h"

namespace zald {
namespace {

using common::RegionInfo;
using enum TransitionScene::Audio;

constexpr float kSlideSeconds = 2;
constexpr float kSlideSpeed = 5;
constexpr float kFadeSeconds = 1;
constexpr float kStairsShareOfHeight = 0.2f;

// What the result scene counts.
void resetTally() {
  Inventory::clearPlayerDamagedCount();
  Inventory::clearIndexesOfDeathEnemy();
}

void resetHero() {
  Inventory::initStat_Hp();
  Inventory::initStat_Atk();
  Inventory::initStat_AtkSpd();
  Inventory::initStat_MoveSpd();
  Inventory::clearWeapon();
  Inventory::clearMoneyAndKeys();
}

void showTitle() { director().replaceScene(titleScene::create()); }

void showSettings(bool forIntro) { director().replaceScene(settingScene::create(forIntro)); }

// The finished game's hits and kills must not reach the next game's first result.
void showStaffRoll() {
  resetTally();
  director().replaceScene(staffRollScene::create());
}

void enterRegion(const std::string& worldFile) {
  common::DropTable::reset();
  // A region that cannot be created leads to the title, so the player is not left on the
  // transition scene.
  if (Region* region = Region::create(worldFile)) {
    director().replaceScene(region);
  } else {
    showTitle();
  }
}

Scene* endRunAnd(std::function<void()> goOn) {
  return makeNode<TransitionScene>(kStops, [goOn = std::move(goOn)] {
    // Both resets come before goOn, because goOn may build a region, which should find the fresh
    // values.
    resetTally();
    resetHero();
    goOn();
  });
}

}  // namespace

TransitionScene::TransitionScene(Audio audio, std::function<void()> goOn) : audio_(audio) {
  // Put off rather than called here, since goOn replaces the running scene and this one is still
  // being built.
  scheduleOnce("goOn", 0, std::move(goOn));
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  if (audio_ == kStops) common::zaldSound::stopAll();
}

Scene* loadingScene::create(int regionIdx) {
  return makeNode<TransitionScene>(kKeepsPlaying, [=] { enterRegion(RegionInfo::getRegionPath(regionIdx)); });
}

Scene* loadingScene_forShortcut::create(int regionIdx) {
  return makeNode<TransitionScene>(kStops, [=] {
    // The reset comes first so that it cannot wipe what the clear data brings in.
    resetHero();
    Inventory::LoadRegionClearData(regionIdx);
    enterRegion(RegionInfo::getRegionPath(regionIdx));
    Inventory::ApplyUserStatsToUI();
  });
}

Scene* gameoverLoadingScene::create(const std::string& worldFile) {
  // The capture copies the string, which is needed because the function runs after create has
  // returned.
  return endRunAnd([=] { enterRegion(worldFile); });
}

Scene* gameoverLoadingScene::create_EndingWithPlay(const std::string& worldFile) {
  // Clears the tally but not the hero, who plays on in the ending with what he has.
  return makeNode<TransitionScene>(kStops, [=] {
    resetTally();
    enterRegion(worldFile);
  });
}

Scene* gameoverLoadingScene::create_StaffRoll() { return makeNode<TransitionScene>(kStops, showStaffRoll); }

Scene* loadingScene_forSettingScene::create() {
  return endRunAnd([] { showSettings(false); });
}

Scene* loadingScene_forSettingForIntroScene::create() {
  return endRunAnd([] { showSettings(true); });
}

Scene* loadingScene_forTitleScene::create() { return endRunAnd(showTitle); }

loadingSceneWithDownStairEffect::loadingSceneWithDownStairEffect(int regionIdx) : regionIdx_(regionIdx) {
  auto* background = makeNode<ColorLayer>(kWhite);
  addChild(background);
  scheduleUpdate();

  const Size window = director().getWinSize();
  // Starts 2 * 5 = 10 to the right of the centre, so the slide ends on it: in a window 480 wide it
  // goes from 250 to 240.
  slideStartX_ = window.width / 2 + kSlideSeconds * kSlideSpeed;
  stairs_ = Effect::create({slideStartX_, window.height / 2}, EffectId::kStairsDown);
  // The update is already scheduled, so without the effect the scene still runs its time and
  // enters the region.
  if (!stairs_) return;
  background->addChild(stairs_);
  // Scales the stairs to a fifth of the window's height: 320 gives 64, and a picture 128 high is
  // halved. The floors of 1 rule out a division by zero and a scale of zero.
  stairs_->setScale(std::max(window.height * kStairsShareOfHeight, 1.f) /
                    std::max(stairs_->getViewContentSize().height, 1.f));
}

void loadingSceneWithDownStairEffect::onEnter() {
  Scene::onEnter();
  common::zaldSound::stopAll();
}

void loadingSceneWithDownStairEffect::update(float dt) {
  timer_ += dt;
  switch (phase_) {
    case Phase::kSlide:
      if (timer_ >= kSlideSeconds) return begin(Phase::kFade);
      if (stairs_) stairs_->setPositionX(slideStartX_ - timer_ * kSlideSpeed);
      break;
    case Phase::kFade:
      // Checked before the opacity is worked out, which keeps the factor above 0 and the result
      // within a byte; at half a second it is 127.
      if (timer_ >= kFadeSeconds) return begin(Phase::kLeave);
      if (stairs_) stairs_->setOpacity(static_cast<std::uint8_t>(255 * (1 - timer_ / kFadeSeconds)));
      break;
    case Phase::kLeave:
      // Stops further updates, so that the region is entered once.
      unscheduleUpdate();
      resetTally();
      enterRegion(RegionInfo::getRegionPath(regionIdx_));
      break;
  }
}

void loadingSceneWithDownStairEffect::begin(Phase phase) {
  phase_ = phase;
  timer_ = 0;
}

}  // namespace zald
