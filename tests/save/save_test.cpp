/*
 * Checks what comes back from the save files after a restart, when they are whole and when lines
 * are cut, garbled or missing. The stores are static and outlive a test, so the fixture loads them
 * from its temporary folder before each test, and restart() loads them again in place of a new
 * process. Damage is done between two restarts: a test plays, rewrites the text of a file,
 * restarts and then looks at the stores. The choice of a slot does not last over a restart, so a
 * test that left the first slot selects its own again.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "save/game_flags.h"
#include "save/region_clear_results.h"
#include "save/user_setting.h"
#include "save/user_stats.h"
#include "support/test_host.h"

namespace {

using namespace zald;
using Group = GameFlags::eProgressType;
using Slots = RegionClearResults;
using testing::AnyOf;
using testing::ElementsAre;

constexpr const char* kFlagFile = "kvep.salfg.mega";
constexpr const char* kSlotFile = "kvep.strelsu.racle.s";
constexpr const char* kStatFile = "kvep.stats.resu";
constexpr const char* kSettingFile = "kvep.tengits.resu";

constexpr RegionClearResult kFirst{100, 3, 250, 2, 4, 1, -1, -3, 2, 0};
constexpr RegionClearResult kSecond{300, 7, 90, 0, 6, 2, 3, 1, -2, -1};

struct Saves : testing::Test, test::TestHost {
  Saves() { restart(); }

  static void restart() {
    GameFlags::load();
    UserStats::load();
    Slots::unload();
    Slots::load();
    UserSetting::load();
  }

  static void playTwoRegions() {
    Slots::activeCurrentDataSlot();
    Slots::add(100, kFirst);
    // Stored under 301 but read back with get(300): the two regions share one result.
    Slots::add(301, kSecond);
  }

  static std::vector<unsigned> flags() {
    std::vector<unsigned> groups(6);
    for (int group = 0; group < 6; ++group) {
      for (int bit = 0; bit < 31; ++bit) groups[group] |= GameFlags::get(Group(group), bit) << bit;
    }
    return groups;
  }

  std::vector<std::string> linesOf(const std::string& name) {
    std::istringstream text(*files.readSave(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  void writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    files.writeSave(name, text);
  }

  // Restarts on the file cut at every byte, and with every line garbled in several ways.
  void withEveryDamage(const std::string& name, const std::function<void()>& check) {
    const std::string whole = *files.readSave(name);
    const auto lines = linesOf(name);
    // Starts with an empty file and stops one byte short of the whole one.
    for (size_t length = 0; length < whole.size(); ++length) {
      SCOPED_TRACE("cut at " + std::to_string(length));
      files.writeSave(name, whole.substr(0, length));
      restart();
      check();
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      // In turn: an empty line, junk before and after, ten more digits that carry a nonzero number
      // past 32 bits, a long row of zeros, and a null inside the line. That last literal is split
      // because \02 would be read as one octal escape, and its length is given because the string
      // would otherwise end at the null.
      for (const std::string& garbage :
           {std::string(), "x" + lines[i], lines[i] + "x", lines[i] + "0000000000", std::string(128, '0'),
            std::string("1\0"
                        "2",
                        3)}) {
        SCOPED_TRACE("line " + std::to_string(i) + " is " + garbage);
        auto damaged = lines;
        damaged[i] = garbage;
        writeLines(name, damaged);
        restart();
        check();
      }
    }
  }
};

TEST_F(Saves, AFreshInstallWritesEveryFile) {
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDirectory.path()), {}), 8);
  EXPECT_EQ(linesOf(kFlagFile).size(), 13u);
  EXPECT_EQ(linesOf(kFlagFile)[0], "1318");
  // 62.20000076293945 is the float nearest to 62.2, written out as a double.
  EXPECT_EQ(files.readSave(kSettingFile),
            "{\"controllerType\":1,\"arrowX\":75.0,\"arrowY\":62.20000076293945}\n");
  restart();
  EXPECT_FALSE(Slots::isActive());
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Saves, EverythingSurvivesARestartInItsOwnSlot) {
  Slots::selectDataSlot(2);
  // There is no slot 3: the call leaves slot 2 selected, where the results are found after the
  // restart.
  Slots::selectDataSlot(3);
  Slots::setDifficulty(DIFFICULTY_NORMAL);
  playTwoRegions();
  UserStats::selectUserStat(2);
  UserStats::increase_GEM(2'000'000'000);
  UserStats::increase_AdditionalHP(2);
  UserStats::increase_TreasureLV();
  GameFlags::set(Group::kSpare, 30, true);
  UserSetting::setArrowPos({10.5f, 0.1f});

  restart();
  EXPECT_FALSE(Slots::isActive());
  EXPECT_EQ(UserStats::get_GEM_Amount(), 0);
  Slots::selectDataSlot(2);
  UserStats::selectUserStat(2);
  EXPECT_TRUE(Slots::isActive());
  EXPECT_EQ(Slots::getDifficulty(), DIFFICULTY_NORMAL);
  EXPECT_EQ(Slots::get(100), kFirst);
  EXPECT_EQ(Slots::get(300), kSecond);
  EXPECT_EQ(Slots::get(200), RegionClearResult{});
  EXPECT_EQ(UserStats::get_GEM_Amount(), 2'000'000'000);
  EXPECT_EQ(UserStats::get_AdditionalHP(), 2);
  EXPECT_EQ(UserStats::get_AdditionalATK(), 0);
  EXPECT_EQ(UserStats::get_TreasureLV(), 1);
  // The test itself sets just bit 30 of kSpare. Bits 1 and 3 of the second group come with the
  // results, as 100 / 100 = 1 and 301 / 100 = 3.
  EXPECT_THAT(flags(), ElementsAre(0, 0b1010, 0, 0, 0, 1u << 30));
  EXPECT_EQ(UserSetting::getArrowPos(), (Vec2{10.5f, 0.1f}));

  Slots::clearAllSaveData();
  UserStats::clearAllSaveData();
  GameFlags::clearSaveData();
  restart();
  Slots::selectDataSlot(2);
  UserStats::selectUserStat(2);
  EXPECT_FALSE(Slots::isActive());
  EXPECT_EQ(UserStats::get_GEM_Amount(), 0);
  EXPECT_THAT(flags(), testing::Each(0));
}

TEST_F(Saves, LoadingTheSlotsAgainInTheSameRunChangesNothing) {
  Slots::selectDataSlot(1);
  Slots::activeCurrentDataSlot();
  Slots::load();
  EXPECT_TRUE(Slots::isActive());
  Slots::selectDataSlot(0);
  EXPECT_FALSE(Slots::isActive());
}

TEST_F(Saves, WhatDoesNotExistIsNotStored) {
  // Groups run from 0 to 5 and bits from 0 to 30, so each pair lies outside. The look at flags()
  // below shows that none of them landed in a neighbour.
  for (const auto& [group, bit] : {std::pair{6, 1}, {7, 1}, {-1, 1}, {0, 31}, {0, -1}}) {
    GameFlags::set(Group(group), bit, true);
    EXPECT_FALSE(GameFlags::get(Group(group), bit));
  }
  Slots::add(-1, kFirst);
  Slots::add(110, kFirst);
  EXPECT_EQ(Slots::getClearDataCount(), 0);
  EXPECT_THAT(flags(), testing::Each(0));
}

TEST_F(Saves, EnteringARegionUnlocksItsAchievementEachTime) {
  GameFlags::set_RegionStartFlag(503);
  Slots::setDifficulty(DIFFICULTY_NORMAL);
  // Bit 5 is already set by region 503, and 500 unlocks its achievement all the same; 42 is no
  // region and adds none.
  GameFlags::set_RegionStartFlag(500);
  GameFlags::set_RegionStartFlag(42);
  EXPECT_THAT(gameServices.achievements, ElementsAre(15, 4));
  EXPECT_TRUE(GameFlags::get(Group::kRegionStart, 5));
}

TEST_F(Saves, GemsNeverGoBelowZero) {
  UserStats::increase_GEM(5);
  UserStats::increase_GEM(-3);
  // The amount goes 5, 2, back to 5 by a negative price, stays 5 when 6 is refused, and ends at 0.
  EXPECT_TRUE(UserStats::spend_GEM(-3));
  EXPECT_FALSE(UserStats::spend_GEM(6));
  EXPECT_TRUE(UserStats::spend_GEM(5));
  EXPECT_EQ(UserStats::get_GEM_Amount(), 0);
}

TEST_F(Saves, DamagedFlagsAreKeptOrClear) {
  // Each group gets the bit of its own number, so a value read into the wrong group matches
  // neither 0 nor 1 << group.
  for (int group = 0; group < 6; ++group) GameFlags::set(Group(group), group, true);
  withEveryDamage(kFlagFile, [] {
    const auto groups = flags();
    for (int group = 0; group < 6; ++group) EXPECT_THAT(groups[group], AnyOf(0u, 1u << group));
  });
}

TEST_F(Saves, DamagedStatsAreKeptOrZero) {
  UserStats::increase_AdditionalHP(3);
  UserStats::increase_GEM(40);
  withEveryDamage(kStatFile, [] {
    EXPECT_THAT(UserStats::get_AdditionalHP(), AnyOf(0, 3));
    EXPECT_EQ(UserStats::get_AdditionalATK() + UserStats::get_TreasureLV(), 0);
    EXPECT_THAT(UserStats::get_GEM_Amount(), AnyOf(0, 40));
  });
}

TEST_F(Saves, ADamagedSlotInventsNoProgress) {
  playTwoRegions();
  withEveryDamage(kSlotFile, [] {
    EXPECT_EQ(Slots::getDifficulty(), DIFFICULTY_EASY);
    EXPECT_EQ(Slots::getClearDataCount(), Slots::get(100).isCleared() + Slots::get(300).isCleared());
    EXPECT_THAT(Slots::get(100).remainGOLD, AnyOf(0, kFirst.remainGOLD));
    EXPECT_THAT(Slots::get(300).weaponID, AnyOf(1, kFirst.weaponID, kSecond.weaponID));
  });
}

TEST_F(Saves, AWrongKeyDoesNotMoveFlagsToAnotherGroup) {
  GameFlags::set(Group::kStory, GameFlags::kOpeningSeen, true);
  GameFlags::set(Group::kSpare, 9, true);
  auto lines = linesOf(kFlagFile);
  // Flipping one bit leaves a proper number, so the line is wrong by its value alone. The bit of
  // kSpare must then be dropped, and the forty surplus lines ignored.
  lines.back() = std::to_string(std::stoi(lines.back()) ^ 4);
  lines.insert(lines.end(), 40, "123");
  writeLines(kFlagFile, lines);
  restart();
  EXPECT_THAT(flags(), ElementsAre(0b100, 0, 0, 0, 0, 0));
}

TEST_F(Saves, OneWrongHeaderLineCostsNoResult) {
  playTwoRegions();
  const auto lines = linesOf(kSlotFile);
  // The first four lines are the header; each is wrong once while the other three stand.
  for (int line = 0; line < 4; ++line) {
    auto damaged = lines;
    damaged[line] = "12345";
    writeLines(kSlotFile, damaged);
    restart();
    EXPECT_TRUE(Slots::isActive()) << line;
    EXPECT_EQ(Slots::getDifficulty(), DIFFICULTY_EASY) << line;
    EXPECT_EQ(Slots::get(100), kFirst) << line;
    EXPECT_EQ(Slots::get(300), kSecond) << line;
  }
}

TEST_F(Saves, AFileFromBeforeTheHeaderIsANormalGame) {
  playTwoRegions();
  const auto lines = linesOf(kSlotFile);
  // The game was played on easy, so the normal expected below can come from nothing but the lack
  // of the header.
  writeLines(kSlotFile, {lines.begin() + 4, lines.end()});
  restart();
  EXPECT_TRUE(Slots::isActive());
  EXPECT_EQ(Slots::getDifficulty(), DIFFICULTY_NORMAL);
  EXPECT_EQ(Slots::get(100), kFirst);
  EXPECT_EQ(Slots::get(300), kSecond);
}

TEST_F(Saves, ASettingFileChangesOnlyWhatItStates) {
  files.writeSave(kSettingFile, R"({"arrowX": 20, "arrowY": "high", "controllerType": [2]})");
  restart();
  EXPECT_EQ(UserSetting::getArrowPos(), (Vec2{20, 62.2f}));
  EXPECT_EQ(UserSetting::getControllerType(), UserSetting::eUserSetting_ControllerType::kType01);

  // Valid JSON, but not an object. arrowX must go back to 75 rather than stay at 20, and loading
  // may not rewrite the file.
  files.writeSave(kSettingFile, "[]");
  restart();
  EXPECT_EQ(UserSetting::getArrowPos().x, 75);
  EXPECT_EQ(files.readSave(kSettingFile), "[]");
}

TEST_F(Saves, AFileThatWillNotOpenGivesTheDefaults) {
  playTwoRegions();
  for (const char* name : {kFlagFile, kSlotFile, kStatFile, kSettingFile}) {
    const auto path = std::filesystem::path(tempDirectory.path()) / name;
    std::filesystem::remove(path);
    // A directory under the file's name cannot be opened for writing, not even by root.
    std::filesystem::create_directory(path);
  }
  restart();
  EXPECT_FALSE(Slots::isActive());
  EXPECT_THAT(flags(), testing::Each(0));
  UserStats::increase_GEM(1);
  EXPECT_EQ(UserStats::get_GEM_Amount(), 1);
}

}  // namespace
