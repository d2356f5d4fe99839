/*
 * Replaces the region with the scene that comes next: another region behind a loading scene, the
 * result scene, an ending, the lobby, the title or the settings. The departing states of the
 * region's state machine call these functions when their screen effects are over. A game over
 * first looks for an ending that fits and otherwise takes the ordinary way to the lobby.
 */
#include "framework/game_object_manager.h"
#include "level/endings.h"
#include "level/region.h"
#include "level/transition_scenes.h"
#include "level/zone.h"
#include "platform/director.h"
#include "player/items/inventory.h"
#include "save/region_clear_results.h"
#include "scenes/result_scene.h"
#include "tables/region_info.h"

using common::RegionIdx::kLastEnding;
using zald::gameoverLoadingScene;

void Region::requestMoveNextRegion(int regionIdx) {
  director().replaceScene(zald::loadingScene::create(regionIdx));
}

void Region::requestMoveNextRegionWithStairEffectLoading(int regionIdx) {
  director().replaceScene(zald::loadingSceneWithDownStairEffect::create(regionIdx));
}

void Region::requestMoveNextRegionForShortcut(int regionIdx) {
  director().replaceScene(zald::loadingScene_forShortcut::create(regionIdx));
}

void Region::requestMoveToResultScene(int nextRegion) {
  director().replaceScene(resultScene::create(regionIdx_, nextRegion));
}

void Region::gameoverMoveToLobby() {
  // The hero can still be alive here, because a region change of type kGameOver also ends in this
  // function.
  const std::optional<Ending> ending = findEnding({.regionIdx = regionIdx_,
                                                   .zone = Play::getPlayZone()->getCoords(),
                                                   .heroAlive = zald::Inventory::getHp() > 0,
                                                   .difficulty = zald::RegionClearResults::getDifficulty()});
  if (!ending) return gameExitMoveToLobby();
  // Saved under the region being left, before the scene is replaced.
  if (ending->clearsRegion) zald::Inventory::SaveRegionClearData(regionIdx_);
  director().replaceScene(ending->isPlayed ? gameoverLoadingScene::create_EndingWithPlay(ending->worldFile)
                                           : gameoverLoadingScene::create_Ending(ending->worldFile));
}

void Region::gameExitMoveToLobby() {
  // Leaving the last ending leads to the staff roll in place of the lobby, also after a game over
  // for which no ending was found.
  director().replaceScene(regionIdx_ == kLastEnding
                              ? gameoverLoadingScene::create_StaffRoll()
                              : gameoverLoadingScene::create(common::RegionInfo::getLobbyPath()));
}

void Region::gameEjectMoveToTitle() { director().replaceScene(zald::loadingScene_forTitleScene::create()); }

void Region::gameEjectMoveToSetting() {
  director().replaceScene(zald::loadingScene_forSettingScene::create());
}

void Region::gameEjectMoveToSettingForIntro() {
  director().replaceScene(zald::loadingScene_forSettingForIntroScene::create());
}
