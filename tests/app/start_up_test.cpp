/*
 * Launches a headless game and checks its way from the settings and the splash screen to the
 * loaded menus. A test that needs unusual files or a bare display sets them before launch, then
 * looks at the director, the sprite cache, the log or the game services. The splash acts as a gate
 * that a table which cannot be loaded keeps shut.
 */
#include <gmock/gmock.h>

#include "app/company_scene.h"
#include "framework/achievements.h"
#include "platform/sprite_cache.h"
#include "support/headless_game.h"

namespace {

struct StartUp : testing::Test, test::HeadlessGame {
  bool showsSplash() { return dynamic_cast<companyScene*>(director.getRunningScene()); }
};

TEST_F(StartUp, TheDesignResolutionKeepsPixelsWhole) {
  // Each design size is its frame divided by a whole number, here 3, 2, 2, 3 and 1. The height
  // 682.667 is 2048 / 3 rounded, hence the tolerance below.
  const std::pair<Size, Size> cases[] = {{{1920, 1080}, {640, 360}},
                                         {{1280, 800}, {640, 400}},
                                         {{1024, 768}, {512, 384}},
                                         {{1536, 2048}, {512, 682.667f}},
                                         {{640, 300}, {640, 300}}};
  for (const auto& [frame, design] : cases) {
    const Size chosen = zald::chooseDesignResolution(frame);
    EXPECT_LT(chosen.toVec2().distance(design.toVec2()), 0.01f) << frame.width << 'x' << frame.height;
  }
}

TEST_F(StartUp, TheSettingsSizeTheWindowAndPaceTheFrames) {
  files.assets["data/setting.json"] = R"({"winframescale": 0.5, "fps": 0, "debuginfo": true})";
  // Emptied first, so that the size checked below has to come from launch.
  display.frameSize = {};
  director.setDesignResolution({});
  launch();
  EXPECT_EQ(display.frameSize, (Size{512, 384}));
  // An fps of 0 must give an interval of 1 and not a division by zero.
  EXPECT_EQ(director.getFrameInterval(), 1);
  EXPECT_TRUE(director.showsStats());
}

TEST_F(StartUp, TheSplashWaitsForAMissingTableAndNamesItOnce) {
  files.assets["data/item.json"] = std::nullopt;
  launch();
  run(5);
  EXPECT_TRUE(showsSplash());
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("data/item.json")).Times(1));

  files.assets.clear();
  run(2.2f);
  EXPECT_TRUE(showsSplash());
  // The logos are on screen, held by their sprites alone.
  EXPECT_FALSE(spriteCache().hasTexture("textures/companyLogo.png"));
  EXPECT_FALSE(spriteCache().hasTexture("textures/publisherLogo.png"));
  EXPECT_TRUE(runUntil([&] { return !showsSplash(); }, 0.25f));
}

TEST_F(StartUp, TheMenusAreSharpBeforeAnyRegionHasBeenPlayed) {
  load();
  EXPECT_EQ(spriteCache().getTexture("textures/ui0001.png")->getFilter(),
            platform::Texture::Filter::kNearest);
}

TEST_F(StartUp, OnlyTheNineRegionGroupsHaveAchievements) {
  load();
  for (const int group : {0, 1, 9, 10})
    common::AchivementProcessWrapper::unlockAchivementForRegionClear_withGameFlag(group);
  // Groups 1 and 9 are the ends of the range and unlock 10 plus their number; 0 and 10 lie just
  // outside it and unlock nothing.
  EXPECT_THAT(gameServices.achievements, testing::ElementsAre(11, 19));
}

}  // namespace
