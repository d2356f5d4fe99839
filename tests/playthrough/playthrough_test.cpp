// The shipped game, played by the bot from an empty save folder.
// ZALD_SEED in the environment plays it with another seed.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <gmock/gmock.h>

#include "platform/label.h"
#include "player/items/inventory.h"
#include "player/items/weapon.h"
#include "save/region_clear_results.h"
#include "scenes/slot_select_scene.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/title_scene.h"
#include "support/bot/bot.h"
#include "support/played_game.h"
#include "support/screen.h"
#include "tables/item_info.h"
#include "tables/region_info.h"

namespace {

using common::RegionInfo;
using test::isIn;
using test::PlayedGame;
using zald::DIFFICULTY_EASY;
using zald::DIFFICULTY_NORMAL;
using zald::Inventory;
using zald::RegionClearResults;
using namespace common::RegionIdx;

unsigned chosenSeed() {
  const char* seed = std::getenv("ZALD_SEED");
  return seed ? std::stoul(seed) : 1;
}

// One run of the program, from the splash on.
struct Sitting {
  // The same seed goes to the game and to the bot, so both sides of the play follow from it.
  explicit Sitting(zald::Difficulty difficulty, const std::string& saveDirectory = {},
                   unsigned seed = chosenSeed())
      : game({.seed = seed, .saveDirectory = saveDirectory}), bot(game, difficulty, seed) {
    game.launch();
    // What launch() logs is dropped here, so the check in the destructor covers the play alone.
    game.log.lines.clear();
  }
  ~Sitting() {
    // The hungry eyes log their choices; any other line is a complaint.
    std::erase_if(game.log.lines,
                  [](const auto& line) { return line == "trace pc" || line.starts_with("fire - case"); });
    EXPECT_THAT(game.log.lines, testing::IsEmpty());
    EXPECT_THAT(game.decodedInPlay(), testing::IsEmpty());
  }

  template <class SceneType>
  void playTo() {
    bot.playUntil(isIn<SceneType>);
  }
  void playTo(const std::string& worldFile) {
    // The null test comes first: while no region runs, the condition is just false and the bot
    // plays on.
    bot.playUntil([&] { return Region::running() && Region::running()->getWorldFile() == worldFile; });
  }
  void playTo(int regionIdx) {
    bot.playUntil([&] { return Region::running() && Region::running()->getRegionIdx() == regionIdx; });
  }

  // The bot is built from the game, so game has to stay declared before bot.
  test::HeadlessGame game;
  test::Bot bot;
};

struct Playthrough : testing::TestWithParam<zald::Difficulty> {};

TEST_P(Playthrough, ReachesTheLastEndingWithEverythingCleared) {
  const test::TempDirectory saves;
  {
    Sitting sitting(GetParam(), saves.path());
    if (GetParam() == DIFFICULTY_EASY) {
      sitting.playTo(RegionInfo::getLobbyPath());
    } else {
      sitting.playTo<staffRollScene>();
      sitting.playTo<titleScene>();
    }
    std::cout << "seed " << chosenSeed() << sitting.bot.tallyTable() << '\n';

    std::vector<std::string> route;
    for (const int region : {100, 200, 300, 301, 400, 500, 501, 502, 503, 600, 700, 800, 900})
      route.push_back(RegionInfo::getRegionPath(region));
    route.push_back(GetParam() == DIFFICULTY_EASY ? "world/ending11.json" : "world/ending12.json");
    // The world where play stops is not in the journey yet. On easy the lobby is running by now,
    // and still the list ends with ending11.
    EXPECT_EQ(sitting.bot.journey(), route);
  }

  // The first sitting ended with its block, so this one opens the same folder after it. Exactly
  // one label may contain 100.
  Sitting later(GetParam(), saves.path());
  later.playTo<playDataSlotSelectScene>();
  const auto showsAllCleared = [](const Label* label) {
    return label->getString().find("100") != std::string::npos;
  };
  EXPECT_EQ(std::ranges::count_if(test::shown<Label>(), showsAllCleared), 1);
}

// After each ending he starts again from the lobby, by the furthest shortcut.
TEST_P(Playthrough, EachDeathEndingFollowsADeathInItsRoom) {
  const bool easy = GetParam() == DIFFICULTY_EASY;
  // The rows go from early regions to late ones, as each new run starts from the furthest shortcut
  // and could not be counted on to pass an earlier room.
  const std::pair<test::Bot::Room, const char*> kDeaths[] = {
      {{kIntro, {10, 9}}, "world/ending01.json"},
      {{kLevel1, {10, 11}}, "world/ending02.json"},
      {{kLevel1_1, {12, 14}}, "world/ending03.json"},
      {{kLevel2, {11, 11}}, "world/ending04.json"},
      {{kLevel3_3, {10, 14}}, easy ? "world/ending05_easy.json" : "world/ending05.json"},
      {{kLevel6, {10, 15}}, "world/ending10.json"},
  };
  Sitting sitting(GetParam());
  for (const auto& [room, ending] : kDeaths) {
    sitting.bot.diesIn = room;
    sitting.playTo(RegionInfo::getLobbyPath());
    ASSERT_EQ(sitting.bot.journey().back(), ending);
    // Waits until the lobby is left. Otherwise the next playTo for the lobby would be met at once,
    // and journey().back() would still name the ending just checked.
    sitting.bot.playUntil([] { return !Region::running(); });
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulty, Playthrough, testing::Values(DIFFICULTY_EASY, DIFFICULTY_NORMAL),
                         [](const auto& test) { return test.param == DIFFICULTY_EASY ? "Easy" : "Normal"; });

auto stateOfRun() {
  return std::tuple(Inventory::getMoney(), Inventory::getKeys(), Inventory::getWeapon()->getItemInfo()->idx,
                    Inventory::getWeapon()->getStat().reinforceLevel, Inventory::getInstantHp(),
                    Inventory::getInstantAtk(), Inventory::getInstantAtkSpd(),
                    Inventory::getInstantMoveSpd());
}

TEST(ShortPlaythrough, AfterARestartTheLobbysShortcutTakesUpTheSavedRun) {
  const test::TempDirectory saves;
  decltype(stateOfRun()) saved;
  {
    Sitting first(DIFFICULTY_NORMAL, saves.path());
    first.playTo(kLevel1);
    saved = stateOfRun();
  }
  // Asks for easy on purpose: the save was played on normal, and getDifficulty() below must still
  // say so.
  Sitting second(DIFFICULTY_EASY, saves.path());
  second.playTo(kLevel1);
  EXPECT_THAT(second.bot.journey(), testing::ElementsAre(RegionInfo::getLobbyPath()));
  EXPECT_EQ(RegionClearResults::getDifficulty(), DIFFICULTY_NORMAL);
  EXPECT_EQ(stateOfRun(), saved);

  second.playTo(kLevel2);
  // The two results of the first sitting count along with the new one; a run begun afresh at the
  // shortcut would show fewer than 3.
  EXPECT_EQ(RegionClearResults::getClearDataCount(), 3);
}

TEST(ShortPlaythrough, TheFirstTwoRegionsCanBeClearedOnEasyWithoutHealing) {
  Sitting sitting(DIFFICULTY_EASY);
  sitting.bot.heals = false;
  sitting.playTo(kLevel1);
  EXPECT_EQ(RegionClearResults::getClearDataCount(), 2);
}

std::map<std::string, std::string> savesAfterTwoRegions(unsigned seed) {
  const test::TempDirectory saves;
  // The unnamed Sitting is destroyed at the end of this statement, so its checks have run and the
  // game is gone before the files are read.
  Sitting(DIFFICULTY_NORMAL, saves.path(), seed).playTo(kLevel1);

  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
    std::ifstream file(entry.path(), std::ios::binary);
    // Keyed by name, because directory_iterator gives its entries in no fixed order.
    contents[entry.path().filename()].assign(std::istreambuf_iterator<char>(file), {});
  }
  return contents;
}

TEST(ShortPlaythrough, TheSameSeedGivesTheSameSaveFiles) {
  const auto saves = savesAfterTwoRegions(chosenSeed());
  EXPECT_EQ(savesAfterTwoRegions(chosenSeed()), saves);
  // Without this, a save that ignored the seed would pass too.
  EXPECT_NE(savesAfterTwoRegions(chosenSeed() + 1), saves);
}

}  // namespace
