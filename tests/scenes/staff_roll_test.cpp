/*
 * Checks the staff roll: its cards in order, the hero who gestures after them, fast forward,
 * pausing and leaving. The expected texts come from the same script table through cards(), so only
 * their number is fixed here. Most tests show the scene directly and move it on by time, while the
 * last one enters it through the loading scene that follows a finished game.
 */
#include "framework/actor.h"
#include "level/transition_scenes.h"
#include "player/items/inventory.h"
#include "scenes/front_end.h"
#include "scenes/scene_parts.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/title_scene.h"
#include "tables/monster_info.h"
#include "tables/staffroll_script_table.h"

namespace {

using testing::ElementsAre;
using zald::Inventory;
namespace ani = zald::ani;

using StaffRoll = FrontEnd;

constexpr char kPause[] = "pauseAndResumeButton_01.png";
constexpr char kResume[] = "pauseAndResumeButton_02.png";
constexpr char kFastForward[] = "pauseAndResumeButton_04.png";

const std::vector<std::string>& cards() { return common::staffrollScriptTable::get(); }

TEST_F(StaffRoll, ShowsEveryCardAndThenTheHeroWithoutEnd) {
  show(staffRollScene::create());
  ASSERT_EQ(cards().size(), 13u);
  // A card's cycle is 486 updates, or 8.1 seconds, so these steps of 8.02 slip back by about 5
  // updates a card. By the thirteenth that makes some 58, and the check after 4 seconds still
  // falls in the hold.
  for (const std::string& card : cards()) {
    run(4);
    EXPECT_THAT(texts(), ElementsAre(card));
    EXPECT_LT(shown<Label>().at(0)->getScaledSize().width, 512);
    run(4.02f);
  }

  const auto* hero = shown<zald::customAnimationObject>().at(0);
  std::vector<ani::eIdx> gestures;
  // A gesture counts once the hero has been idle and has left idling again, so a long gesture is
  // not counted twice. Twenty of them give a repeat in a row the chance to show.
  while (gestures.size() < 20) {
    ASSERT_TRUE(runUntil([&] { return hero->isRunAni(ani::kIdleFront); }));
    ASSERT_TRUE(runUntil([&] { return !hero->isRunAni(ani::kIdleFront); }));
    for (ani::eIdx id : {ani::kBuff, ani::kDebuff, ani::kSupriseFront, ani::kCleanup, ani::kMoveFront}) {
      if (hero->isRunAni(id)) gestures.push_back(id);
    }
  }
  EXPECT_EQ(gestures.front(), ani::kBuff);
  EXPECT_EQ(std::ranges::adjacent_find(gestures), gestures.end());
}

// A card takes an update to come up and one to get its text; its fade in and out each take an update
// past the second, and its hold the first update past six seconds.
TEST_F(StaffRoll, TakesEachCardThroughItsPhasesOnTheirUpdates) {
  show(staffRollScene::create());
  const Label* label = shown<Label>().at(0);
  std::vector<int> fullTicks;
  int clearTick = 0;
  int nextCardTick = 0;
  for (int tickCount = 1; tickCount <= 490 && !nextCardTick; ++tickCount) {
    tick();
    if (tickCount <= 2) {
      EXPECT_EQ(label->getString() == cards()[0], tickCount == 2) << tickCount;
    }
    if (label->getOpacity() == 255) fullTicks.push_back(tickCount);
    // Opacity 0 counts only after the card has been full, as it may also be 0 before the fade in.
    if (!fullTicks.empty() && !clearTick && label->getOpacity() == 0) clearTick = tickCount;
    if (label->getString() == cards()[1]) nextCardTick = tickCount;
  }
  ASSERT_FALSE(fullTicks.empty());
  EXPECT_EQ(fullTicks.front(), 63);
  EXPECT_EQ(fullTicks.back(), 424);
  // With the first and last update known, the count proves that there was no gap between them.
  EXPECT_EQ(fullTicks.size(), 424u - 63 + 1);
  EXPECT_EQ(clearTick, 485);
  EXPECT_EQ(nextCardTick, 488);
}

TEST_F(StaffRoll, RunsFourTimesAsFastWhileHeld) {
  show(staffRollScene::create());
  // Five seconds at fourfold speed and two at normal make 22 seconds of the roll, which is the
  // third card, up from 16.2 to 24.3. Had the release away from the button not ended the speed, 28
  // seconds would show the fourth.
  test::touchDown(spotOf(kFastForward));
  run(5);
  test::touchUp({200, 200});
  run(2);
  EXPECT_THAT(texts(), ElementsAre(cards()[2]));
  EXPECT_TRUE(pictures("staffRollInfo01.png").empty());
}

TEST_F(StaffRoll, APauseHoldsBackTheKeyButNotTheStopButton) {
  show(staffRollScene::create());
  click(kPause);
  // The key is held back, not lost: resuming, with no second press, then leads to the title.
  pressSpace();
  EXPECT_FALSE(reaches<titleScene>());
  click(kResume);
  EXPECT_TRUE(reaches<titleScene>());

  show(staffRollScene::create());
  click(kPause);
  click(scenes::kLeaveFrame);
  EXPECT_TRUE(reaches<titleScene>());
  EXPECT_FALSE(director.isPaused());
}

TEST_F(StaffRoll, EndsTheTallyOfTheFinishedGameAndNeedsNoHero) {
  common::monsterInfoTable::clear();
  Inventory::increasePlayerDamagedCount();
  Inventory::collectIdxOfDeathEnemy(101);
  show(zald::gameoverLoadingScene::create_StaffRoll());
  ASSERT_TRUE(reaches<staffRollScene>());
  EXPECT_EQ(Inventory::getPlayerDamagedCount(), 0);
  EXPECT_TRUE(Inventory::getIndexesOfDeathEnemy().empty());
  // Thirteen cards last about 105 seconds, so 120 also cover the hero's part with the monster
  // table empty.
  EXPECT_FALSE(reaches<titleScene>(120));
}

}  // namespace
