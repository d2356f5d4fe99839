/*
 * Enters small arenas and checks what a zone makes of its map: the grid, the guide points, the
 * layers and the objects placed on them. Pictures are listed from the top row down while cells
 * count from the bottom left, and a cell is 32 points wide. Rooms that need a special map have its
 * text edited between writeArena and enterRegion, as later edits would come too late.
 */
#include <gmock/gmock.h>

#include "enemies/teleport.h"
#include "level/room_map.h"
#include "player/items/item.h"
#include "save/user_stats.h"
#include "support/played_game.h"
#include "tables/item_info.h"
#include "tables/object_info.h"

using test::guidePoint;
using test::placed;
using testing::ElementsAre;

namespace {

struct Zones : testing::Test, test::PlayedGame {};

TEST_F(Zones, TheGridTellsFloorFromPitsAndBlocksAndEndsAtItsEdges) {
  enterArena({.picture = {"..#", ".~."}, .start = {.position = {16, 16}, .name = "start"}});
  // Each row gives a cell, whether walkers may use it and whether flyers may. The pit at 1, 0 is
  // open to flyers alone, the block at 2, 1 to neither.
  const std::tuple<GridCell, bool, bool> cases[] = {
      {{0, 0}, true, true},   {{1, 0}, false, true},   {{2, 1}, false, false},  {{1, 1}, true, true},
      {{3, 1}, false, false}, {{-1, 0}, false, false}, {{0, -1}, false, false}, {{0, 2}, false, false}};
  for (const auto& [cell, walkable, passable] : cases) {
    EXPECT_EQ(zone().isAvailableTileForGroundObject(cell), walkable) << cell.x << ',' << cell.y;
    EXPECT_EQ(zone().isAvailableTileForFlyObject(cell), passable) << cell.x << ',' << cell.y;
  }
  EXPECT_TRUE(zone().isAvailableTileForGroundObject(getMAxLinearIdx(zone().getGridSize())));
  // Three by two cells have the indices 0 to 5, so -1 and 6 are the first ones outside.
  EXPECT_FALSE(zone().isAvailableTileForFlyObject(-1) || zone().isAvailableTileForFlyObject(6));
  // x = 32 already belongs to column 1, while y = 31 still belongs to row 0.
  EXPECT_EQ(zone().positionToGridIdx(inWorld({32, 31})), (GridCell{1, 0}));
  // The position is the middle of the cell: 2 * 32 + 16 = 80 and 32 + 16 = 48.
  EXPECT_EQ(zone().gridIdxToPosition({2, 1}), inWorld({80, 48}));
}

TEST_F(Zones, ARandomCellIsWalkableAndAwayFromTheCentre) {
  enterArena({.picture = {"#..~", "...#"}, .start = {.position = {48, 16}, .name = "start"}});
  // Cells within one column and one row of 2, 1 are ruled out, which leaves 0, 0 as the one free
  // cell. The choice is random, so it is repeated.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(zone().getRandomGridIdx({2, 1}, 1, 1), (GridCell{0, 0}));
  // Two columns to each side now take in column 0 as well, so no cell is left.
  EXPECT_EQ(zone().getRandomGridIdx({2, 1}, 2, 1), kNoCell);
}

TEST_F(Zones, NothingIsSentIntoADoorway) {
  constexpr int kNorthGate = 11;
  enterArena({.picture = {"#..#", "#..#", "#.##", "#..."},
              .start = {.position = {112, 16}, .name = "start"},
              .objects = {
                  test::placed(PlacedType::kGate, 0, {64, 80}, {{"tableidx", std::to_string(kNorthGate)}})}});
  // Rows 2 and 3 are far enough away and have free floor, but it belongs to the doorway of the
  // gate, so there is no cell to give.
  EXPECT_EQ(zone().getRandomGridIdx({2, 0}, 2, 1), kNoCell);
  // The asked spot lies in the doorway, in cell 1, 2; the answer is the middle of the cell below
  // it.
  EXPECT_EQ(AI::freeSpotNear(inWorld({48, 80}), AI::MoveType::kFlying), inWorld({48, 48}));
}

TEST_F(Zones, GuidePointsAndChainsAreSafeToAskFor) {
  enterArena({.info = {guidePoint(1, {10, 20}), guidePoint(1, {30, 40})}, .guideChains = R"([[2, 1], "x"])"});
  // Two points share the number 1, and the first one listed wins; a number without a point gives
  // the zero vector.
  EXPECT_EQ(zone().getGuideInfo(1), inWorld({10, 20}));
  EXPECT_EQ(zone().getGuideInfo(2), Vec2{});
  EXPECT_THAT(zone().getGuideChain(0), ElementsAre(2, 1));
  // Chain 1 is a text instead of a list, and -1 and 2 lie outside the two entries; all three give
  // an empty chain.
  for (const int chain : {-1, 1, 2}) EXPECT_THAT(zone().getGuideChain(chain), ElementsAre());
}

TEST_F(Zones, TheNodeLayersLieBetweenTheFloorAndTheTopTiles) {
  const std::string region = test::writeArena(files, {{.picture = {"."}}});
  std::string& map = *files.assets["arena/0.tmx"];
  // The extra tile layer goes in ahead of the object group, and its single tile fits the one-cell
  // picture.
  map.insert(map.find("<objectgroup"),
             "<layer name='sky' width='1' height='1'><data encoding='csv'>1</data></layer>");
  enterRegion(region);

  std::vector<std::string> names;
  for (const Node* layer : zone().getTileMap().getChildrenInDrawOrder()) {
    names.push_back(layer->isVisible() ? layer->getName() : "hidden");
  }
  EXPECT_THAT(names, ElementsAre("hidden", "playBottom", "play", "playTop", "top", "sky"));
}

TEST_F(Zones, ObjectsThatCannotBeMadeAreLeftOut) {
  using enum PlacedType;
  test::Arena room;
  // The unknown id is given twice, as the object's own and as tableidx, because gates are looked
  // up by the latter.
  for (const PlacedType type : {kEnemy, kNpc, kGate, kWarp, kItem, kObject, kTmxObject, PlacedType{9}})
    room.objects.push_back(placed(type, 987654, {50, 50}, {{"tableidx", "987654"}}));
  enterArena(room);
  EXPECT_EQ(zone().getPlayLayer()->getChildren().size(), 2u) << "the walls and the hero";
  EXPECT_THAT(zone().getBottomLayer()->getChildren(), ElementsAre());
}

TEST_F(Zones, FurnitureGoesOnTheLayerAndAtTheDepthOfItsKind) {
  using enum common::objectInfo::TYPE;
  const auto expectPlaced = [&](common::objectInfo::TYPE type, Node* (Zone::*layer)() const, bool isFlat) {
    // Takes the first record of the wanted type, so the check does not hang on particular ids in
    // the table.
    const auto& records = common::objectInfoTable::all();
    const auto record = std::ranges::find(records, type, [](const auto& row) { return row.second->type; });
    ASSERT_NE(record, records.end());
    enterArena({.objects = {placed(PlacedType::kObject, record->first, {80, 80}, {{"alias", "it"}})}});
    const Node* object = (zone().*layer)()->getChildByName("it");
    ASSERT_TRUE(object) << record->first;
    // Flat furniture has a z-order of 0; the rest gets another depth.
    EXPECT_EQ(object->getZOrder() == 0, isFlat) << record->first;
  };
  expectPlaced(kDamageArea, &Zone::getBottomLayer, false);
  expectPlaced(kSendEventTrigger, &Zone::getBottomLayer, true);
  expectPlaced(kKeyDoor, &Zone::getPlayLayer, true);
  expectPlaced(kStaticBlock, &Zone::getPlayLayer, false);
}

TEST_F(Zones, AnUpgradeIsOnOfferUntilItIsSoldOut) {
  using namespace common::ItemIdx;
  test::Arena lobby;
  for (const char* pivot : {"pivotHP", "pivotTreasure", "pivotATK"})
    lobby.info.push_back({.position = {50, 50}, .properties = {{"type", pivot}}});
  const auto offers = [&] {
    // The room is entered again for each look, so that the offers are made from the current
    // upgrades.
    enterArena(lobby);
    std::vector<int> items;
    for (zaldNode* item : tagged(gameNodeTag::ITEM))
      items.push_back(static_cast<zald::Item*>(item)->getItemInfo()->idx);
    return items;
  };

  // One step short of the limits: 4 of 5 for hit points and 1 of 2 for attack. The second round
  // reaches both, and a single treasure level is enough to sell that one out.
  zald::UserStats::increase_AdditionalHP(4);
  zald::UserStats::increase_AdditionalATK();
  EXPECT_THAT(offers(), ElementsAre(kHpUpgrade, kTreasureUpgrade, kAttackUpgrade));
  zald::UserStats::increase_AdditionalHP(1);
  zald::UserStats::increase_AdditionalATK();
  zald::UserStats::increase_TreasureLV();
  EXPECT_THAT(offers(), ElementsAre());
}

}  // namespace
