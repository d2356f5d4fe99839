/*
 * Checks the title scene and the choice of a save slot, with what both do to the saves. fillSlot()
 * prepares a used slot, and savedSlots() reloads the saves and sums up each slot in words, so that
 * a test can compare all three at once. Both work by selecting a slot in static state that the
 * scenes share, so the slot selected last stays selected after them.
 */
#include "app/company_scene.h"
#include "level/region.h"
#include "platform/sprite_cache.h"
#include "save/region_clear_results.h"
#include "save/user_stats.h"
#include "scenes/front_end.h"
#include "scenes/opening_scene.h"
#include "scenes/slot_layer.h"
#include "scenes/slot_select_scene.h"
#include "scenes/story_flags.h"
#include "scenes/title_scene.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using zald::GameFlags;
using zald::RegionClearResults;
using zald::UserStats;

// The slot is selected first because the calls after it act on the selected one. Cleared regions
// are numbered 100, 200 and so on.
void fillSlot(int slot, int regionsCleared = 1) {
  RegionClearResults::selectDataSlot(slot);
  RegionClearResults::activeCurrentDataSlot();
  RegionClearResults::setDifficulty(zald::DIFFICULTY_NORMAL);
  for (int group = 1; group <= regionsCleared; ++group) RegionClearResults::add(group * 100, {});
  UserStats::selectUserStat(slot);
  UserStats::increase_GEM(5);
}

// What the next launch would find in each slot.
std::vector<std::string> savedSlots() {
  // This drops what is in memory, and the loop leaves slot 2 selected. A test that asks about the
  // slot just started has to do so before calling this.
  RegionClearResults::unload();
  RegionClearResults::load();
  UserStats::load();
  std::vector<std::string> slots;
  for (int slot : {0, 1, 2}) {
    RegionClearResults::selectDataSlot(slot);
    UserStats::selectUserStat(slot);
    const bool easy = RegionClearResults::getDifficulty() == zald::DIFFICULTY_EASY;
    slots.push_back(!RegionClearResults::isActive() ? "empty" : easy ? "easy" : "normal");
    // Gems are told apart from the rest, so a slot whose results were erased but not its stats
    // reads "empty with gems" and fails the comparison.
    if (UserStats::get_GEM_Amount() > 0) slots.back() += " with gems";
  }
  return slots;
}

using Title = FrontEnd;
using Slots = FrontEnd;

TEST_F(Title, HoldingTheCornerErasesEverythingAndStartsOver) {
  constexpr Vec2 kCorner{10, 374};
  for (int slot : {0, 1, 2}) fillSlot(slot);
  scenes::markPassed(GameFlags::kOpeningSeen);
  show(titleScene::create());

  // Two holds of 2.9 seconds come to more than the 3.1 that erase, so this shows that a release
  // starts the count afresh.
  hold(kCorner, 2.9f);
  hold(kCorner, 2.9f);
  run(1);
  ASSERT_TRUE(isIn<titleScene>());
  EXPECT_THAT(savedSlots(), testing::Each("normal with gems"));

  hold(kCorner, 3.1f);
  ASSERT_TRUE(isIn<companyScene>());
  // The opening comes up again because the flag that it was seen went with the saves.
  ASSERT_TRUE(reaches<openingScene>(4));
  EXPECT_THAT(savedSlots(), testing::Each("empty"));
  EXPECT_FALSE(scenes::hasPassed(GameFlags::kOpeningSeen));
}

TEST_F(Title, FadesInAndPulsesWithAPictureMissing) {
  // An asset set to nullopt counts as a missing file; the sprite must still be there to fade in.
  files.assets["textures/titleJp_01.png"] = std::nullopt;
  show(titleScene::create());
  const Sprite* picture = shown<Sprite>().at(0);
  const Sprite* glow = shown<Sprite>().at(1);
  EXPECT_EQ(picture->getOpacity(), 0);

  run(2.6f);
  EXPECT_EQ(glow->getOpacity(), 255);
  EXPECT_TRUE(runUntil([&] { return glow->getOpacity() == 120; }, 1.6f));
  // The glow is at 120 at this moment, so the full opacity of the picture shows that only the glow
  // pulses.
  EXPECT_EQ(picture->getOpacity(), 255);
  EXPECT_TRUE(runUntil([&] { return glow->getOpacity() == 255; }, 0.9f));
}

TEST_F(Title, ItsPicturesLastOnlyAsLongAsTheirSpritesAndItsCornerIsRed) {
  show(titleScene::create());
  for (const char* path : {"textures/titleJp_01.png", "textures/titleJp_02.png", "textures/titleJp_03.png",
                           "textures/titleJp_04.png", "textures/titleJp_05.png"}) {
    EXPECT_FALSE(spriteCache().hasTexture(path)) << path;
  }
  EXPECT_EQ(pictures("pieceOfRed.png").size(), 1u);
}

TEST_F(Title, ShowsTheAchievementsWithoutLockingUntilAnotherButtonLocksIt) {
  show(titleScene::create());
  click("achivementbutton.png");
  EXPECT_EQ(gameServices.achievementScreens, 1);
  // Had the first click locked the buttons, this key would do nothing and no region would be
  // reached.
  test::tap(KeyCode::k1);
  click("achivementbutton.png");
  EXPECT_EQ(gameServices.achievementScreens, 1);
  EXPECT_TRUE(reaches<Region>());
}

TEST_F(Slots, TheFirstStartStandsWithItsDifficulty) {
  show(playDataSlotSelectScene::create());
  // Guide 3 sets slot 1 to normal. The start of slot 0 then comes after that of slot 1, and has to
  // be ignored.
  click("difficultyGuide.png", 3);
  click("playDataStartGame.png", 1);
  click("playDataStartGame.png", 0);
  EXPECT_EQ(RegionClearResults::getDifficulty(), zald::DIFFICULTY_NORMAL);
  EXPECT_THAT(savedSlots(), ElementsAre("empty", "normal", "empty"));

  // Slot 1 keeps its saved difficulty although none is picked this time, while the new slot 2
  // falls to easy.
  for (int slot : {1, 2}) {
    show(playDataSlotSelectScene::create());
    click("playDataStartGame.png", slot);
  }
  EXPECT_THAT(savedSlots(), ElementsAre("empty", "normal", "easy"));
}

TEST_F(Slots, ANewGameBeginsInTheIntroAndASavedOneInTheLobby) {
  // The order matters: the first pass starts a new game in slot 0, and the second finds it saved
  // there. With one region file present at a time, reaching a region proves which one was asked
  // for.
  for (const std::string region : {"world/easy/easy_intro0000.json", "world/mainmenu.json"}) {
    // The only region that there is to enter.
    files.assets["world/easy/easy_intro0000.json"] = files.assets["world/mainmenu.json"] = std::nullopt;
    files.assets[region] = files.readAsset("world/practice.json");
    show(playDataSlotSelectScene::create());
    click("playDataStartGame.png");
    EXPECT_TRUE(reaches<Region>()) << region;
  }
}

TEST_F(Slots, ShowTheirProgress) {
  // Eight regions of nine are 88.9 percent, shown rounded down.
  fillSlot(0, 8);
  fillSlot(2, 9);
  show(playDataSlotSelectScene::create());
  EXPECT_THAT(texts(), testing::IsSupersetOf({HasSubstr("88%"), HasSubstr("100%")}));
}

TEST_F(Slots, OnlyAnUnbrokenHoldErasesOne) {
  for (int slot : {0, 1, 2}) fillSlot(slot);
  show(playDataSlotSelectScene::create());
  const Vec2 bin = spotOf("playDataClearData.png", 1);
  const std::vector<std::string> atRest = texts();

  hold(bin, 4.9f);
  EXPECT_EQ(texts(), atRest);
  test::touchDown(bin);
  // After 1.5 seconds 3.5 of five are left, shown rounded up as 4. The further 4.7 seconds carry
  // the same touch past the end.
  run(1.5f);
  EXPECT_THAT(texts(), Contains(HasSubstr("4")));
  run(4.7f);
  EXPECT_EQ(pictures("playDataClearData.png").size(), 2u);
  EXPECT_THAT(savedSlots(), ElementsAre("normal with gems", "empty", "normal with gems"));
}

TEST(SlotCountdown, TakesItsTextAsNoFormat) {
  using NS_PLAYDATASELECT_SCENE::insertNumber;
  EXPECT_EQ(insertNumber("%d s", 3), "3 s");
  // Only the first "%d" takes the number. "%%" shrinks to "%", so the "d" behind it makes no
  // placeholder, and anything else passes through as it is.
  EXPECT_EQ(insertNumber("%s%n %%d %d %d %", 3), "%s%n %d 3 %d %");
}

}  // namespace
