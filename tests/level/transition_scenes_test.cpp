/*
 * Plays a short run, sends it through one of the scenes that lead from region to region, and
 * checks what is left of the run afterwards. playAWhile has to come before the scene is shown,
 * since it also supplies the region that the scene loads. Time is then stepped by hand until a
 * region is running or another scene has taken over.
 */
#include "level/transition_scenes.h"

#include <gtest/gtest.h>

#include "framework/effect.h"
#include "player/items/inventory.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/title_scene.h"
#include "support/played_game.h"
#include "tables/region_info.h"

using common::RegionInfo;
using zald::Inventory;
using namespace common::RegionIdx;

namespace {

struct Transitions : testing::Test, test::PlayedGame {
  // A run that has earned 30 coins and taken a hit, with music playing and a next region to go to.
  void playAWhile() {
    enterArenas({{}}, R"("id": 100, "bgm": 100,)");
    // The dungeon's path gets a copy of the arena's region, so that a scene asked for
    // kCastleDungeon finds one that can be built.
    files.assets[RegionInfo::getRegionPath(kCastleDungeon)] = files.assets["arena/region.json"];
    Inventory::equipBonusCoin(30);
    Inventory::hpDamaged(1);
  }
};

TEST_F(Transitions, EachWayInKeepsItsShareOfTheRun) {
  struct Case {
    std::function<Scene*()> create;
    bool keepsHero;
    bool keepsTally;
    bool keepsMusic;
  };
  const Case cases[] = {
      {[] { return zald::loadingScene::create(kCastleDungeon); }, true, true, true},
      {[] { return zald::loadingSceneWithDownStairEffect::create(kCastleDungeon); }, true, false, false},
      {[] { return zald::loadingScene_forShortcut::create(kCastleDungeon); }, false, true, false},
      {[] { return zald::gameoverLoadingScene::create_Ending("arena/region.json"); }, false, false, false},
      {[] { return zald::gameoverLoadingScene::create_EndingWithPlay("arena/region.json"); }, true, false,
       false},
  };
  for (const Case& way : cases) {
    SCOPED_TRACE(&way - cases);
    playAWhile();
    // The music is taken to be the sound started last, so its index is noted before the new region
    // can add sounds of its own.
    const size_t music = audio.sounds.size() - 1;
    show(way.create());
    ASSERT_TRUE(runUntil(Region::running, 3.1f));

    // Exactly 30 on each pass also requires playAWhile to begin a fresh run; coins kept by the row
    // before would otherwise make it 60.
    EXPECT_EQ(Inventory::getMoney(), way.keepsHero ? 30 : 0);
    EXPECT_EQ(Inventory::getHp() < Inventory::getMaxHp(), way.keepsHero);
    EXPECT_EQ(Inventory::getPlayerDamagedCount(), way.keepsTally ? 1 : 0);
    EXPECT_EQ(audio.sounds[music].alive, way.keepsMusic);
  }
}

TEST_F(Transitions, TheStairsSlideForTwoSecondsAndFadeForOne) {
  playAWhile();
  const Scene* scene = show(zald::loadingSceneWithDownStairEffect::create(kCastleDungeon));
  const RefPtr stairs = dynamic_cast<zald::Effect*>(scene->getChildren().at(0)->getChildren().at(0).get());
  const Size window = director.getWinSize();
  EXPECT_NEAR(stairs->getViewContentSize().height * stairs->getScaleY(), window.height / 5, 0.01);

  run(1);
  EXPECT_NEAR(stairs->getPositionX(), window.width / 2 + 5, 0.2);
  EXPECT_EQ(stairs->getOpacity(), 255);
  run(1.5f);
  // 2.5 seconds have passed, so the slide is over and the fade is half done, which leaves about
  // half of 255.
  EXPECT_TRUE(stairs->isRunning() && stairs->isVisible());
  EXPECT_NEAR(stairs->getPositionX(), window.width / 2, 0.2);
  EXPECT_NEAR(stairs->getOpacity(), 128, 12);
  EXPECT_TRUE(runUntil(Region::running, 0.6f));
}

TEST_F(Transitions, AShortcutGoesOnFromTheResultOfTheRegionBefore) {
  playAWhile();
  files.assets[RegionInfo::getRegionPath(kLevel1)] = files.assets["arena/region.json"];
  // The result is saved with 30 coins and 5 more are earned after it. Arriving with 30, not 35,
  // shows that the money comes from the saved result.
  Inventory::SaveRegionClearData(RegionInfo::getLastRegionIdx(kLevel1));
  Inventory::equipBonusCoin(5);
  region().requestMoveNextRegionForShortcut(kLevel1);
  tick(2);
  ASSERT_TRUE(Region::running());
  EXPECT_EQ(Inventory::getMoney(), 30);
}

TEST_F(Transitions, ARegionThatCannotBeBuiltLeadsToTheTitle) {
  show(zald::gameoverLoadingScene::create("world/nowhere.json"));
  tick();
  EXPECT_TRUE(dynamic_cast<titleScene*>(director.getRunningScene()));
}

TEST_F(Transitions, LeavingTheLastEndingRollsTheCredits) {
  enterArenas({{}}, R"("id": 10001,)");
  region().gameoverMoveToLobby();
  tick(2);
  EXPECT_TRUE(dynamic_cast<staffRollScene*>(director.getRunningScene()));
}

}  // namespace
