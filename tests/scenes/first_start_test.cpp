/*
 * Plays the way from the splash to the slot choice and checks which screen follows which. Flags
 * set on the way decide whether the opening can be skipped and whether the settings come up by
 * themselves, so a test either plays up to a state or sets it with markPassed. reaches() moves the
 * game on while it waits, so the times within a test add up. The opening is also followed update
 * by update, to hold its cards to their timing and its pictures to their places.
 */
#include <map>

#include "app/company_scene.h"
#include "framework/effect.h"
#include "level/region.h"
#include "platform/sprite_cache.h"
#include "scenes/front_end.h"
#include "scenes/opening_scene.h"
#include "scenes/scene_parts.h"
#include "scenes/setting_scene.h"
#include "scenes/slot_select_scene.h"
#include "scenes/story_flags.h"
#include "scenes/title_scene.h"
#include "tables/effect_info.h"
#include "tables/script_table.h"

namespace {

using scenes::hasPassed;
using scenes::kLeaveFrame;
using scenes::markPassed;
using zald::GameFlags;

using FirstStart = FrontEnd;
using Opening = FrontEnd;

// Fourteen cards of a little over three seconds each. Tests look until 0.5 s before this and then
// up to 1.5 s more, so the story has to end between 42.9 and 44.4 s.
constexpr float kStorySeconds = 14 * 3.1f;

TEST_F(FirstStart, LeadsThroughTheWholeStoryAndTheSettingsOnce) {
  show(companyScene::create());
  ASSERT_TRUE(reaches<openingScene>(4));
  // On the first viewing neither a key nor a tap skips the story; the second time, below, one key
  // press does.
  pressSpace();
  test::tap(Vec2{100, 100});
  EXPECT_FALSE(reaches<titleScene>(kStorySeconds - 0.5f));
  ASSERT_TRUE(reaches<titleScene>(1.5f));

  click("startbutton.png");
  // A second button pressed right after the first must not turn the way aside.
  click("staffbutton.png");
  ASSERT_TRUE(reaches<settingScene>());
  click(kLeaveFrame);
  ASSERT_TRUE(reaches<playDataSlotSelectScene>());

  show(companyScene::create());
  ASSERT_TRUE(reaches<openingScene>(4));
  pressSpace();
  ASSERT_TRUE(reaches<titleScene>(0.1f));
  pressSpace();
  EXPECT_TRUE(reaches<playDataSlotSelectScene>());
}

TEST_F(FirstStart, SkipsSettingsThatWereSeenFromTheTitle) {
  show(titleScene::create());
  click("settingbutton.png");
  ASSERT_TRUE(reaches<settingScene>());
  click(kLeaveFrame);
  ASSERT_TRUE(reaches<titleScene>());
  pressSpace();
  EXPECT_TRUE(reaches<playDataSlotSelectScene>());
}

TEST_F(FirstStart, MakesUpForSettingsThatWereMissed) {
  markPassed(GameFlags::kOpeningSeen);
  markPassed(GameFlags::kTitlePassed);
  show(openingScene::create());
  test::tap(Vec2{100, 100});
  ASSERT_TRUE(reaches<settingScene>(0.1f));
  // Set as the screen opens, before the player leaves it.
  EXPECT_TRUE(hasPassed(GameFlags::kSettingsVisited));
  click(kLeaveFrame);
  EXPECT_TRUE(reaches<titleScene>());
}

TEST_F(FirstStart, EachSettingsScreenLeadsBackToTheMenuThatOpenedIt) {
  for (const bool forIntro : {true, false}) {
    // forIntro decides where leaving ends up: true goes on to the slot choice, false back to the
    // title.
    show(settingScene::create(forIntro));
    for (const auto& [button, control] : {std::pair{"settingMain_01.png", "controllerType02.png"},
                                          {"settingMain_02.png", "arrowAdjust01.png"}}) {
      click(button);
      ASSERT_TRUE(reaches<Region>());
      run(3);
      EXPECT_EQ(pictures(control).size(), 1u);
      click(kLeaveFrame);
      ASSERT_TRUE(reaches<settingScene>(4));
    }
    click(kLeaveFrame);
    EXPECT_TRUE(forIntro ? reaches<playDataSlotSelectScene>() : reaches<titleScene>());
  }
}

TEST_F(Opening, ShowsEachCardOnTheUpdateAfterItsTurnAndLeavesNothingInTheCache) {
  show(openingScene::create());
  // Creating the scene must not load or show any of this before the first update.
  EXPECT_FALSE(spriteCache().hasFont(common::Setting::getFontPath_forScript()));
  EXPECT_FALSE(spriteCache().hasTexture("textures/ui0001.png"));
  EXPECT_TRUE(pictures("towerPiece.png").empty());
  EXPECT_TRUE(texts().empty());

  tick();
  ASSERT_EQ(shown<Label>().size(), 1u);
  EXPECT_EQ(shown<Label>()[0]->getOpacity(), 0);
  EXPECT_EQ(pictures("towerPiece.png").size(), 1u);
}

// A card comes up in one update, fades in over two seconds, holds past 0.6 s and fades out over half a
// second, going on the update when it is clear; the next comes up on the update after that, and a chapter
// takes one more update to end.
TEST_F(Opening, TakesEachCardThroughItsPhasesOnTheirUpdates) {
  // 0 stands for not yet, so the updates are counted from 1.
  struct Seen {
    int first = 0;
    int last = 0;
    int firstFull = 0;
    int lastFull = 0;
  };
  show(openingScene::create());
  std::vector<const Label*> order;
  std::map<const Label*, Seen> seen;
  float towerAtHoldEnd = 0;
  // 566 is the update on which the fourth card comes up. It is one later than the spacing of the
  // others gives, because a chapter ends before it.
  for (int tickCount = 1; tickCount <= 566; ++tickCount) {
    tick();
    for (const Label* card : shown<Label>()) {
      if (!seen.contains(card)) order.push_back(card);
      Seen& times = seen[card];
      if (!times.first) times.first = tickCount;
      times.last = tickCount;
      if (card->getOpacity() == 255 && !times.firstFull) times.firstFull = tickCount;
      if (card->getOpacity() == 255) times.lastFull = tickCount;
    }
    if (tickCount == 158) towerAtHoldEnd = pictures("towerPiece.png").at(0)->getPositionY();
  }

  ASSERT_EQ(order.size(), 4u);
  const Seen& first = seen[order[0]];
  // Comes up on 1, is full from 122 to 158 and is last seen on 187; 188 shows no card and 189 the
  // next one.
  EXPECT_EQ(std::tie(first.first, first.firstFull, first.lastFull, first.last), std::tuple(1, 122, 158, 187));
  EXPECT_EQ(std::pair(seen[order[1]].first, seen[order[1]].last), std::pair(189, 375));
  EXPECT_EQ(std::pair(seen[order[2]].first, seen[order[2]].last), std::pair(377, 563));
  EXPECT_EQ(seen[order[3]].first, 566);
  EXPECT_EQ(towerAtHoldEnd, 192);
}

TEST_F(Opening, LeavesItsPicturesWhereTheCardsBroughtThem) {
  show(openingScene::create());
  // One second short of the end, so the last card is still up and the title has not replaced the
  // scene.
  run(kStorySeconds - 1);

  EXPECT_EQ(pictures("towerPiece.png").at(0)->getPosition(), (Vec2{120, 172}));
  EXPECT_EQ(pictures("labPiece.png").at(0)->getPosition(), (Vec2{120, 257}));
  std::vector<Vec2> spots;
  for (const zald::Effect* effect : shown<zald::Effect>()) spots.push_back(effect->getPosition());
  // Two rows of three, compared in the order in which shown() gives them.
  EXPECT_EQ(spots, (std::vector<Vec2>{{245, 304}, {345, 304}, {445, 304}, {245, 65}, {345, 65}, {445, 65}}));
  EXPECT_EQ(texts().size(), 1u);
}

TEST_F(Opening, KeepsItsTimeWithoutItsEffects) {
  common::effectInfoTable::clear();
  show(openingScene::create());
  EXPECT_FALSE(reaches<titleScene>(kStorySeconds - 0.5f));
  EXPECT_TRUE(reaches<titleScene>(1.5f));
}

TEST_F(Opening, EveryCardFitsBesideTheTowerInEveryLanguage) {
  using enum common::LanguageType;
  const std::pair<common::LanguageType, const char*> fonts[] = {
      {kJapanese, "fonts/jp_normal.fnt"},
      {kKorean, "fonts/Opening_KR.fnt"},
      {kEnglish, "fonts/DorureVir-English_Number.fnt"}};
  for (const auto& [language, font] : fonts) {
    common::openingScriptTable::load(language);
    for (int card = 1; card <= 14; ++card) {
      const std::string& text = common::openingScriptTable::get(card);
      // Width 0 would be a card with nothing to draw, which would fit without proving anything.
      EXPECT_THAT(Label::create(font, text)->getContentSize().width,
                  testing::AllOf(testing::Gt(0), testing::Le(160)))
          << font << ", card " << card;
    }
    common::openingScriptTable::clear();
  }
}

}  // namespace
