/*
 * Builds the screen of save slots, one row for each slot on a dark shade, with a button back to
 * the title. Each row gets two callbacks bound to this scene, one to start its slot and one to
 * erase it, and both do nothing while the scene is locked. They change the save data first and
 * only then call leave with a function that builds the next scene, so that scene finds the data
 * ready.
 */
#include "scenes/slot_select_scene.h"

#include "framework/sound.h"
#include "level/transition_scenes.h"
#include "platform/color_layer.h"
#include "player/hud/title_pictures.h"
#include "save/region_clear_results.h"
#include "save/save_file.h"
#include "save/user_stats.h"
#include "scenes/scene_parts.h"
#include "scenes/slot_layer.h"
#include "scenes/title_scene.h"
#include "tables/region_info.h"

using namespace scenes;
using NS_PLAYDATASELECT_SCENE::PlayDataSlotLayer;
using zald::RegionClearResults;

namespace {

constexpr float kSlotDelay = 1;
constexpr std::uint8_t kShadeOpacity = 120;
constexpr int kShadeTag = 1001;
// From the middle of the window.
constexpr Vec2 kFirstSlot{0, 87};
constexpr Vec2 kSlotStep{0, -70};
constexpr Vec2 kBackButton{138.2f, -105};

Scene* goStartGame() { return zald::gameoverLoadingScene::create(common::RegionInfo::getLobbyPath()); }

Scene* goStartGame_withIntro() { return zald::loadingScene_forShortcut::create(common::RegionIdx::kIntro); }

Scene* goMoveTitleScene() { return titleScene::create(); }

Scene* goRestartScene() { return playDataSlotSelectScene::create(); }

}  // namespace

playDataSlotSelectScene::playDataSlotSelectScene() {
  addChild(zald::UI::BackgroundObject01::create(), 0);
  auto* shade = makeNode<ColorLayer>(kBlack, kShadeOpacity);
  shade->setTag(kShadeTag);
  addChild(shade, 1);

  const Vec2 center = getContentSize().center();
  for (int slot = 0; slot < zald::save::kSlotCount; ++slot) {
    auto* layer =
        PlayDataSlotLayer::create(slot, std::bind_front(&playDataSlotSelectScene::onStartGame, this),
                                  std::bind_front(&playDataSlotSelectScene::onClearSlot, this));
    // With a step of -70, slots 0, 1 and 2 stand 87, 17 and -53 from the middle of the window.
    place(shade, layer, center + kFirstSlot + kSlotStep * static_cast<float>(slot), 2);
  }
  place(shade, makeIconButton(kLeaveFrame), center + kBackButton, 2)->setPressHandler([this] {
    onTouchBegan_forMoveTitleScene();
  });
}

void playDataSlotSelectScene::onEnter() {
  MenuScene::onEnter();
  common::zaldSound::stopBGM();
}

void playDataSlotSelectScene::onStartGame(int slot, zald::Difficulty difficulty) {
  if (locked) return;
  zald::UserStats::selectUserStat(slot);
  // Building the rows made each slot current in turn, so the chosen one has to be selected again
  // before isActive, setDifficulty and save work on it.
  RegionClearResults::selectDataSlot(slot);
  if (RegionClearResults::isActive()) return leave(kSlotDelay, goStartGame);

  RegionClearResults::activeCurrentDataSlot();
  RegionClearResults::setDifficulty(difficulty);
  RegionClearResults::save();
  leave(kSlotDelay, goStartGame_withIntro);
}

void playDataSlotSelectScene::onClearSlot(int slot) {
  if (locked) return;
  zald::UserStats::clearSaveData(slot);
  RegionClearResults::clearSaveData(slot);
  // The rows are built only in the constructor, so a new copy of this scene shows the slot as
  // empty.
  leave(kSlotDelay, goRestartScene);
}

void playDataSlotSelectScene::onTouchBegan_forMoveTitleScene() { leaveWithClick(goMoveTitleScene); }
