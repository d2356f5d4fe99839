// Random input in every region file and every scene. The sanitizers are the main judge.
// scripts/soak.sh sets ZALD_SOAK_SEED and ZALD_SOAK_LENGTH to play other and longer games.

#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "app/company_scene.h"
#include "level/objects/gate.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "save/region_clear_results.h"
#include "save/user_setting.h"
#include "scenes/opening_scene.h"
#include "scenes/result_scene.h"
#include "scenes/setting_scene.h"
#include "scenes/slot_select_scene.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/title_scene.h"
#include "soak/monkey.h"
#include "support/played_game.h"
#include "tables/item_info.h"
#include "tables/region_info.h"

namespace {

using zald::Inventory;

// In game time: the monkey does not count paused ticks, so a pause makes a test longer but not its
// play shorter.
constexpr int kSecondsInEachRoom = 4;
constexpr int kSecondsInEachRegion = 20;
constexpr int kSecondsFromEachScene = 30;

// A variable that is not set gives 1, which serves both as the default seed and as a length of
// one. Text without a number gives 0.
int fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : 1;
}

// No two tests share one.
unsigned seedOfThisTest() {
  // The name includes the parameter, such as the region's, so each region and scene gets its own
  // play. Nothing else goes in, so a test run alone plays as it does among the others. The
  // unsigned sum may wrap.
  unsigned seed = fromEnvironment("ZALD_SOAK_SEED");
  for (const char letter : std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name()))
    seed = seed * 31 + letter;
  return seed;
}

bool isRoutine(const std::string& logLine) {
  return std::ranges::any_of(std::array{"frame size", "scale rate", "Design Resolution", "resetForBluetooth",
                                        "application will", "trace pc", "fire - case"},
                             [&](const char* start) { return logLine.starts_with(start); });
}

struct Soak : testing::Test, test::PlayedGame {
  Soak() : PlayedGame({.seed = seedOfThisTest()}) {
    using enum zald::UserSetting::eUserSetting_ControllerType;
    // The monkey is a member and so is ready before this body runs. Drawing from it ties the
    // controller type to the seed as well.
    zald::UserSetting::setControllerType(monkey.pick(std::array{kType00, kType01, kType02}));
  }

  void TearDown() override {
    // A log line that is not on the routine list fails the test, so a new harmless message has to
    // be added there.
    std::erase_if(log.lines, isRoutine);
    EXPECT_THAT(log.lines, testing::IsEmpty());
    std::printf("played %ld ticks\n", monkey.getTicksPlayed());
  }

  // Plays the given seconds at 60 ticks each, times the length from the environment: 20 seconds
  // are 1200 ticks. An ASSERT here leaves only this method, not the test, but later calls then end
  // at once because HasFatalFailure() stays true.
  void play(
      int seconds, const std::function<void()>& eachTickInARegion = [] {}) {
    constexpr int kLongestPause = 600;
    const long end = monkey.getTicksPlayed() + seconds * 60 * fromEnvironment("ZALD_SOAK_LENGTH");
    for (int pausedFor = 0; monkey.getTicksPlayed() < end && !HasFatalFailure();) {
      monkey.step();
      // Counts paused ticks in a row. They do not bring the end nearer, so without the limit of
      // 600, ten seconds, a game that cannot be resumed would loop for ever.
      pausedFor = director.isPaused() ? pausedFor + 1 : 0;
      ASSERT_LT(pausedFor, kLongestPause) << "the game cannot be resumed";
      if (!Region::running() || director.isPaused()) continue;
      // The length takes in both coordinates, so one NaN or infinite value is enough to fail.
      ASSERT_TRUE(std::isfinite(hero().getPosition().length()));
      eachTickInARegion();
    }
  }

  test::Monkey monkey{*this, seedOfThisTest()};
};

// Left to itself the monkey would die in the second room. So it is taken to every room, and helped along.
struct RegionSoak : Soak, testing::WithParamInterface<std::string> {
  void visit(ZoneCoords room) {
    // It may have paused the game, died or left.
    director.resume();
    // A region may be running and yet be another one, as the monkey can have left through a gate;
    // hence the comparison of the world file.
    const bool isStillThere = Region::running() && Region::running()->getWorldFile() == GetParam();
    if (!isStillThere || Inventory::getHp() <= 0) comeBack();
    region().requestMoveNextZone(room, anyGateOf(*region().getZones().at(room)));
  }

  // An empty scene takes the last touches, and the scene that was left cannot ask for another.
  void comeBack() {
    director.end();
    show();
    tick();
    enterRegion(GetParam());
  }

  // Looks in both layers, as gates may lie in either. A room without one is entered at its start
  // point.
  int anyGateOf(const Zone& room) {
    std::vector<int> gates;
    for (const Node* layer : {room.getBottomLayer(), room.getPlayLayer()}) {
      for (const Node* node : layer->getChildren()) {
        if (const auto* gate = dynamic_cast<const Gate*>(node)) gates.push_back(gate->getIdx());
      }
    }
    return gates.empty() ? Zone::kStartPoint : monkey.pick(gates);
  }

  void helpAlong() {
    // A dead hero is left dead, so that the game's own course after a death is played too. visit()
    // brings a new one for the next room.
    if (Inventory::getHp() <= 0) return;
    if (monkey.oneIn(100)) Inventory::hpRecovery(Inventory::getMaxHp());
    if (monkey.oneIn(100)) {
      const int item = monkey.pick(common::itemInfoTable::all()).first;
      Play::addChildToPlayZone(zald::Item::create(item, hero().getPosition(), monkey.oneIn(2)));
    }
    // About once a second, so that the hero gets to things that random steps would seldom reach.
    if (monkey.oneIn(60)) jumpToAnythingOnTheFloor();
  }

  void jumpToAnythingOnTheFloor() {
    // The spot lies 20 points below the object, not on it. If no ground object could stand on that
    // tile, the jump is dropped. The room's origin comes off because moveHeroTo() counts from the
    // room's corner.
    const Vec2 spot = monkey.pick(zone().getPlayLayer()->getChildren())->getPosition() - Vec2{0, 20};
    if (zone().isAvailableTileForGroundObject(zone().positionToGridIdx(spot)))
      moveHeroTo(spot - zone().getOrigin());
  }
};

TEST_P(RegionSoak, SurvivesTheMonkey) {
  const bool easy = GetParam().find("easy") != std::string::npos;
  // The difficulty follows from the path and is set before the region is entered.
  zald::RegionClearResults::setDifficulty(easy ? zald::DIFFICULTY_EASY : zald::DIFFICULTY_NORMAL);
  enterRegion(GetParam());
  const std::optional<RegionFile> file = RegionFile::read(GetParam());
  const auto help = [this] { helpAlong(); };

  // First the region is played from its start, then room by room: ten rooms take 20 + 10 * 4 = 60
  // seconds.
  play(kSecondsInEachRegion, help);
  for (const ZoneEntry& room : file->zones) {
    visit(room.coords);
    play(kSecondsInEachRoom, help);
  }
}

std::vector<std::string> regionFiles() {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  // The folder is searched, so a new region file is tested without being listed. Paths are made
  // relative to the assets, as GetParam() goes to the game as it is.
  for (const auto& entry : fs::recursive_directory_iterator(test::assetDirectory() + "/world")) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(test::assetDirectory()));
  }
  // A directory is read in no fixed order; sorting keeps the order of the tests the same
  // everywhere.
  std::ranges::sort(paths);
  return paths;
}

// The file's stem becomes part of the test name, so stems must differ even between folders and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, RegionSoak, testing::ValuesIn(regionFiles()),
                         [](const auto& info) { return std::filesystem::path(info.param).stem().string(); });

// Holds a function and not a scene, because the parameters are made before a test has its game and
// each round needs a new scene.
struct SceneMaker {
  const char* name;
  Scene* (*create)();
};

// GoogleTest finds this by its name and prints the scene's name in its messages, not the bytes of
// the struct.
void PrintTo(const SceneMaker& scene, std::ostream* out) { *out << scene.name; }

// The lambdas name Scene* as their result because one that returned the derived type would not
// convert to the function pointer.
const SceneMaker kScenes[] = {
    {"splash", []() -> Scene* { return companyScene::create(); }},
    {"opening", []() -> Scene* { return openingScene::create(); }},
    {"title", []() -> Scene* { return titleScene::create(); }},
    {"settings", []() -> Scene* { return settingScene::create(false); }},
    {"firstSettings", []() -> Scene* { return settingScene::create(true); }},
    {"slots", []() -> Scene* { return playDataSlotSelectScene::create(); }},
    {"result",
     []() -> Scene* { return resultScene::create(common::RegionIdx::kLevel1, common::RegionIdx::kLevel2); }},
    {"staffRoll", []() -> Scene* { return staffRollScene::create(); }},
};

struct SceneSoak : Soak, testing::WithParamInterface<SceneMaker> {};

// The second and third rounds find the saves, and whatever else, that the first one left.
TEST_P(SceneSoak, SurvivesTheMonkey) {
  enterArena();
  for (int round = 0; round < 3; ++round) {
    // The round before may have ended in a pause, which would hold up the next scene.
    director.resume();
    show(GetParam().create());
    play(kSecondsFromEachScene);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, SceneSoak, testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
