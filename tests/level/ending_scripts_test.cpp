/*
 * Plays each ending from its own world file and checks its texts, its length, the achievements it
 * gives and the scene it leads to. Watching gathers texts and time until the region is gone, and
 * the results are then compared with the script table. Both pile up over several watches, so an
 * ending can be followed in stages.
 */
#include "level/scripted_room.h"
#include "platform/label.h"
#include "player/hud/ui_layer.h"
#include "player/items/inventory.h"
#include "scenes/staff_roll_scene.h"
#include "tables/script_table.h"

namespace {

constexpr int kLobbyId = 0;

struct Ending : ScriptedRoom {
  // Ticks until the region is left, noting each text as it becomes fully readable.
  bool watch(float maxSeconds) {
    return runUntil(
        [this] {
          if (!Region::running()) return true;
          seconds += test::kTick;
          for (const Node* node : Play::getUILayer()->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(node);
            // Full opacity leaves out a text that is still fading, and the search keeps one that
            // stays for many ticks from being noted twice. A text shown again later is therefore
            // not noted either.
            if (label && label->isVisible() && label->getOpacity() == 255 &&
                std::ranges::count(texts, label->getString()) == 0)
              texts.push_back(label->getString());
          }
          return false;
        },
        maxSeconds);
  }

  void expectTexts(const std::vector<int>& ids) const {
    std::vector<std::string> expected;
    for (const int id : ids) expected.push_back(common::uiScriptTable::get(id));
    // An id without a text would otherwise compare an empty string and hide the mistake.
    EXPECT_THAT(expected, testing::Each(testing::Not(testing::IsEmpty())));
    EXPECT_EQ(texts, expected);
  }

  std::vector<std::string> texts;
  float seconds = 0;
};

struct Film {
  const char* name;
  std::vector<int> texts;
  float seconds;
  std::vector<int> achievements = {};
};

struct WatchedEnding : Ending, testing::WithParamInterface<Film> {};

TEST_P(WatchedEnding, TellsItsStoryAndLeadsToTheLobby) {
  const Film& film = GetParam();
  enterRegion(std::string("world/") + film.name + ".json");
  // Well above the longest film's 43 seconds, so running out of time means that the script is
  // stuck.
  ASSERT_TRUE(watch(60));
  expectTexts(film.texts);
  EXPECT_NEAR(seconds, film.seconds, 2);
  EXPECT_EQ(gameServices.achievements, film.achievements);
  // The region of the ending is gone at this point, and the lobby's takes a while to start.
  ASSERT_TRUE(runUntil(Region::running));
  EXPECT_EQ(region().getRegionIdx(), kLobbyId);
}

INSTANTIATE_TEST_SUITE_P(All, WatchedEnding,
                         testing::Values(Film{"ending01", {4011}, 15}, Film{"ending02", {4021, 4022}, 25},
                                         Film{"ending03", {4031}, 18.5f}, Film{"ending04", {4041}, 35.5f},
                                         Film{"ending05", {4051}, 23}, Film{"ending05_easy", {4051}, 21},
                                         Film{"ending10", {4101, 4102, 4103}, 43},
                                         Film{"ending11", {4111, 4112}, 39, {9}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Ending, TheLastOneWaitsForTheHeroAndLeadsToTheStaffRoll) {
  enterRegion("world/ending12.json");
  EXPECT_THAT(gameServices.achievements, testing::ElementsAre(10));
  // Nothing may end by itself here: twenty seconds pass and the region is still there.
  ASSERT_FALSE(watch(20));
  EXPECT_EQ(zald::Inventory::getHp(), zald::Inventory::getMaxHp());

  // Walking to this point starts the script, which shows as the camera leaving the hero. He can't
  // walk until it is back on him.
  ASSERT_TRUE(player.walkUntil(inWorld({256, 400}), [] { return !isCameraOnHero(); }));
  EXPECT_FALSE(canHeroWalk(KeyCode::kDown));
  ASSERT_TRUE(runUntil(isCameraOnHero));
  tick(2);
  EXPECT_TRUE(canHeroWalk(KeyCode::kDown));
  ASSERT_TRUE(watch(15));
  // Covers the first watch too, so no text may have appeared while the script waited for the hero.
  expectTexts({4121});
  EXPECT_TRUE(runUntil([this] { return dynamic_cast<staffRollScene*>(director.getRunningScene()); }));
}

}  // namespace
