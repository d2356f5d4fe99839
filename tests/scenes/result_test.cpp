/*
 * Checks how the result scene turns defeated enemies and hits taken into coins. The fixture loads
 * its own small monster table, and showResult() fills the static Inventory tallies before it puts
 * the scene up. The tests then drive the scene by seconds with run() or by single updates with
 * tick(), and read back the labels, the sprites, the purse and the saved result.
 */
#include "level/transition_scenes.h"
#include "player/items/inventory.h"
#include "save/region_clear_results.h"
#include "scenes/front_end.h"
#include "scenes/result_scene.h"
#include "tables/monster_info.h"

namespace {

using testing::ElementsAre;
using zald::Inventory;

constexpr int kFoe = 1;
// Foe 2 has a score but no pictures, and foe 3 is not in the table at all; the tally has to get
// past both.
constexpr int kFoeWithoutPictures = 2;
constexpr int kUnknownFoe = 3;
constexpr char kBase[] = "pc0001_side.png";
constexpr char kPortrait[] = "pc0001_back.png";

class Result : public FrontEnd {
 protected:
  Result() {
    files.assets["data/monster.json"] = R"([
      {"idx": 1, "score": 100, "rsc": "{\"base\": \"pc0001_side.png\"}", "data": "{\"portrait\": \"pc0001_back.png\"}"},
      {"idx": 2, "score": 35}])";
    common::monsterInfoTable::clear();
    common::monsterInfoTable::load();
  }

  // The Inventory tallies are static and outlive a scene, so they are emptied first. Spending the
  // whole purse makes a later getMoney() equal to the payment alone.
  void showResult(const std::vector<int>& enemies, int hits) {
    Inventory::clearIndexesOfDeathEnemy();
    Inventory::clearPlayerDamagedCount();
    Inventory::spendMoney(Inventory::getMoney());
    for (int enemy : enemies) Inventory::collectIdxOfDeathEnemy(enemy);
    for (int hit = 0; hit < hits; ++hit) Inventory::increasePlayerDamagedCount();
    show(resultScene::create(100, 200));
  }

  std::vector<float> placesOf(std::string_view frame) const {
    std::vector<float> places;
    for (const Sprite* picture : pictures(frame)) places.push_back(picture->getPositionX());
    return places;
  }
};

TEST_F(Result, PaysTheSameWhetherWatchedOrSkipped) {
  // The figures fit 47 points off per hit, 100 on for no hits, and 23 percent of the sum rounded
  // up: 35 + 100 - 47 = 88 gives 20.24 and so 21 coins. A negative sum, as in 100 - 3 * 47, pays
  // 0.
  const struct {
    std::vector<int> enemies;
    int hits;
    int coins;
  } cases[] = {
      {{}, 0, 23},
      {{kFoe}, 3, 0},
      {{kFoe, kFoe, kFoe}, 5, 15},
      {{kUnknownFoe, kFoeWithoutPictures, kFoe}, 1, 21},
  };
  for (const auto& [enemies, hits, coins] : cases) {
    // Every tick, so that one skip falls in the very frame of the payment.
    for (int ticksWatched = 0; ticksWatched < 300; ++ticksWatched) {
      showResult(enemies, hits);
      tick(ticksWatched);
      const bool complete = texts().at(0).starts_with('B');
      if (!complete) pressSpace();
      tick(3);
      ASSERT_THAT(texts(), ElementsAre("B" + std::to_string(coins))) << ticksWatched;
      ASSERT_EQ(Inventory::getMoney(), coins) << ticksWatched;
      // Once the scene has completed unaided, a longer watch would only repeat this case.
      if (complete) break;
    }
  }
}

TEST_F(Result, LinesUpTheEnemiesAndThenTheHits) {
  showResult({kFoe, kFoe, kFoe}, 3);
  run(1);
  EXPECT_THAT(placesOf(kPortrait), ElementsAre(40));
  EXPECT_THAT(texts(), ElementsAre("100"));
  run(1);
  EXPECT_THAT(placesOf(kBase), ElementsAre(80, 120));
  EXPECT_THAT(texts(), ElementsAre("300"));
  run(1);
  EXPECT_THAT(placesOf("pc0001_dying_01.png"), ElementsAre(408, 388, 368));
  EXPECT_THAT(texts(), ElementsAre("159"));

  // At 40 apart the twentieth enemy would stand at 800, so a long row has to close up to end at
  // 408.
  showResult(std::vector(20, kFoe), 0);
  pressSpace();
  EXPECT_FLOAT_EQ(placesOf(kBase).back(), 408);
  EXPECT_THAT(placesOf("pc0001_win_02.png"), ElementsAre(408));
}

// The first enemy comes on the second update; a skip takes an update to reach the complete view, which
// shows on the update after and hears the next skip only from the one after that.
TEST_F(Result, KeepsToItsUpdatesWhenSkippedTwiceInARow) {
  showResult({kFoe, kFoe}, 0);
  tick();
  EXPECT_TRUE(placesOf(kPortrait).empty());
  tick();
  EXPECT_THAT(placesOf(kPortrait), ElementsAre(40));

  test::tap(KeyCode::kSpace);
  tick();
  EXPECT_TRUE(placesOf(kBase).empty());
  test::tap(KeyCode::kSpace);
  tick();
  EXPECT_THAT(placesOf(kBase), ElementsAre(80));
  EXPECT_THAT(texts(), ElementsAre("B69"));
  int ticksToLeave = 0;
  while (!isIn<zald::loadingSceneWithDownStairEffect>() && ticksToLeave < 10) {
    tick();
    ++ticksToLeave;
  }
  EXPECT_EQ(ticksToLeave, 4);
}

TEST_F(Result, SavesTheRunWithItsCoinsOnLeaving) {
  showResult({}, 0);
  run(10);
  EXPECT_FALSE(zald::RegionClearResults::get(100).isCleared());

  test::tap(Vec2{100, 100});
  ASSERT_TRUE(reaches<zald::loadingSceneWithDownStairEffect>(0.2f));
  // Unloading first makes the check read what was stored, not what is still in memory.
  zald::RegionClearResults::unload();
  zald::RegionClearResults::load();
  EXPECT_EQ(zald::RegionClearResults::get(100).remainGOLD, 23);
}

}  // namespace
