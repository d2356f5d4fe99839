/*
 * Checks how the game's tables turn JSON files into records, and what they fall back on when a
 * file, row or field is missing or malformed. Each test puts text into the host's in-memory
 * assets, loads one table or the whole chain, and looks records up by idx. Tables are global and a
 * loaded one is not read again, so the fixture unloads them first.
 */
#include "tables/tables.h"

#include <gmock/gmock.h>

#include "save/region_clear_results.h"
#include "support/test_host.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"
#include "tables/projectile_info.h"
#include "tables/region_info.h"
#include "tables/script_table.h"

namespace {

using namespace common;
using testing::ElementsAre;

struct Tables : testing::Test, test::TestHost {
  Tables() { unloadTables(); }

  // Loads one table without the rest of the chain. A failed assertion leaves only this helper, and
  // the calling test runs on.
  template <class Record>
  void load(const std::string& rows) {
    files.assets[Record::kPath] = rows;
    ASSERT_TRUE(Table<Record>::load());
  }
};

TEST_F(Tables, TheChainStopsAtABadFileAndGoesOnOnceItIsMended) {
  for (const char* name : {"veskStat", "monsterStat", "monster", "warp", "gate", "ai", "object", "tmxObject",
                           "projectile", "effect", "ui_script_JP"}) {
    files.assets["data/" + std::string(name) + ".json"] = R"([{"idx": 1}])";
  }
  for (const char* bad : {"", "null", "{}", "[{"}) {
    files.assets[itemInfo::kPath] = bad;
    EXPECT_FALSE(loadTables()) << bad;
  }
  // Objects come after items in the chain, so their valid file has not been reached yet.
  EXPECT_FALSE(objectInfoTable::get(1));

  files.assets[monsterInfo::kPath] = std::nullopt;  // Already loaded, so not read again.
  // Two rows share idx 5 and 17 is not an object, so a single record remains and the load still
  // succeeds.
  files.assets[itemInfo::kPath] = R"([{"idx": 5, "type": 3}, {"idx": 5, "type": 4}, 17])";
  EXPECT_TRUE(loadTables());
  EXPECT_TRUE(objectInfoTable::get(1));
  EXPECT_EQ(itemInfoTable::all().size(), 1u);
  EXPECT_EQ(itemInfoTable::get(5)->type, itemInfo::TYPE::KEY);
}

TEST_F(Tables, AMonsterReadsItsNestedTexts) {
  load<monsterStatInfo>(R"([{"idx": 0, "atk": 9}, {"idx": 1, "hpAmount": 10}, {"idx": 2, "hpAmount": 20}])");
  load<monsterInfo>(R"([
      {"idx": 7, "statID": "[1, 2, 1, 2]", "ai": "[100, 200]", "data": "{\"grade\": 2}",
       "bodyArea": "{\"x\": 3, \"y\": -5, \"width\": 40, \"height\": 20, \"type\": 1, \"static\": 1, \"contactActor\": true}",
       "sensorArea": "{\"width\": 100, \"height\": 50}", "hitArea": "not JSON"},
      {"idx": 8, "statID": "[1]", "rsc": 4}])");

  const auto epic = monsterInfoTable::get(7);
  EXPECT_EQ(epic->getStat(0)->hpAmount, 10);
  EXPECT_EQ(epic->getStat(1)->hpAmount, 20);
  // Four ids are listed, but only the first two can be reached. Index 2 gives the empty record,
  // not stat 1 again.
  EXPECT_EQ(epic->getStat(2), monsterStatInfoTable::get_Empty());
  // Width and height are halved, 40 by 20 becoming 20 by 10, while x and y stay as written.
  EXPECT_EQ(epic->bodyRect, (Rect{{3, -5}, {20, 10}}));
  EXPECT_EQ(epic->hitRect, Rect{});
  EXPECT_EQ(epic->sensorSize, (Size{50, 25}));
  EXPECT_EQ(epic->type, monsterInfo::TYPE::kFlyer);
  // The row says 1, and this flag accepts only a JSON true.
  EXPECT_FALSE(epic->isStatic);
  EXPECT_TRUE(epic->contactActor);
  EXPECT_THAT(epic->behaviourIds, ElementsAre(100, 200));
  EXPECT_EQ(monsterInfoTable::get(8)->getStat(1), monsterStatInfoTable::get_Empty());
  // Monster 7 is the only one with a grade, which makes the random pick predictable.
  EXPECT_EQ(monsterInfoTable::getRandomEpicMonsterIDX(), 7);
}

TEST_F(Tables, AnItemsDropConditionIsReadFromWhateverDocumentItHolds) {
  load<itemInfo>(R"([{"idx": 1, "dropCondition": "null"}, {"idx": 2, "dropCondition": "not json"},
                     {"idx": 3, "dropCondition": "{}"}, {"idx": 4, "dropCondition": "[1, 2]"},
                     {"idx": 5, "dropCondition": "7"},
                     {"idx": 6, "dropCondition": "{\"type\": 2, \"flag\": 4, \"value\": true}"}])");
  using Type = zald::GameFlags::eProgressType;
  const auto condition = [](int idx) {
    const auto& read = itemInfoTable::get(idx)->dropCondition;
    return std::tuple(read.type, read.flag, read.value);
  };
  // Null and unparsable text mean no condition. Any other valid JSON counts as a condition, with
  // absent fields read as zero or false, even when it is an array or a number.
  for (int idx : {1, 2}) EXPECT_EQ(condition(idx), std::tuple(Type::kNoCondition, -1, false)) << idx;
  for (int idx : {3, 4, 5}) EXPECT_EQ(condition(idx), std::tuple(Type(0), 0, false)) << idx;
  EXPECT_EQ(condition(6), std::tuple(Type(2), 4, true));
}

TEST_F(Tables, AProjectileIsASensorUnlessItSaysOtherwise) {
  load<projectileInfo>(R"([
      {"idx": 1, "rotate": 2, "attackArea": "{\"shape\": 4, \"points\": [[0, 1], [2, 3.5]]}"},
      {"idx": 2, "rotate": true, "attackArea": "{\"shape\": 3, \"sensor\": false, \"points\": [[0, 1]]}"}])");
  const auto polygon = projectileInfoTable::get(1);
  // The row leaves sensor out, so it defaults to true.
  EXPECT_TRUE(polygon->sensor && polygon->rotate);
  EXPECT_THAT(polygon->polygonPoints, ElementsAre(Vec2{0, 1}, Vec2{2, 3.5f}));
  const auto box = projectileInfoTable::get(2);
  // Here rotate is read as a number: 2 turned it on above, but a JSON true does not.
  EXPECT_FALSE(box->sensor || box->rotate);
  // Points are kept for shape 4 but dropped for shape 3.
  EXPECT_TRUE(box->polygonPoints.empty());
}

TEST_F(Tables, TextsGetTheirLineBreaks) {
  // In the raw string, the JSON holds an escaped backslash and an n, which the loader turns into a
  // real line break. The first row with an idx wins, so "late" is ignored.
  files.assets["data/ui_script_KR.json"] =
      R"([{"idx": 1, "script": "A\\nB\\n"}, {"idx": 1, "script": "late"}])";
  ASSERT_TRUE(uiScriptTable::load(LanguageType::kKorean));
  EXPECT_EQ(uiScriptTable::get(1), "A\nB\n");
  EXPECT_EQ(uiScriptTable::get(2), "");
  EXPECT_EQ(openingScriptTable::get(1), "");
}

TEST_F(Tables, SettingsKeepTheirDefaults) {
  files.assets["data/setting.json"] = R"({"fps": 30, "debuginfo": 1, "aiguide": true, "winframescale": "1"})";
  Setting::load();
  EXPECT_EQ(Setting::instance.fps, 30);
  // A value of the wrong JSON type is ignored: the text "1" leaves the default 2, and the number 1
  // leaves debuginfo off.
  EXPECT_EQ(Setting::instance.winframescale, 2);
  EXPECT_FALSE(Setting::instance.debuginfo);
  EXPECT_TRUE(Setting::instance.aiguide);

  files.assets["data/setting.json"] = "";
  Setting::load();
  // An unreadable file puts the defaults back instead of keeping the 30 from the earlier load.
  EXPECT_EQ(Setting::instance.fps, 60);
  EXPECT_FALSE(Setting::instance.aiguide);
}

TEST_F(Tables, RegionFilesFollowTheDifficulty) {
  zald::RegionClearResults::load();
  // Easy is the difficulty before any is set, and it changes both the folder and the file's
  // prefix.
  EXPECT_EQ(RegionInfo::getRegionPath(502), "world/easy/easy_level003_2.json");
  zald::RegionClearResults::setDifficulty(zald::DIFFICULTY_NORMAL);
  EXPECT_EQ(RegionInfo::getRegionPath(502), "world/normal/level003_2.json");
  // An unknown region gets the practice map, whatever the number.
  EXPECT_EQ(RegionInfo::getRegionPath(12345), "world/practice.json");
}

}  // namespace
