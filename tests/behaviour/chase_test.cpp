/*
 * Checks path finding first as a plain function on small drawn maps, then as a behaviour that
 * moves a body through a real room. The map tests turn a picture into grid cells and the path back
 * into text, so that a whole route is compared as one string. The room tests share one chaser in a
 * walled pocket. They put its goal on the blackboard before they add it to the play zone, and then
 * wait for it to arrive.
 */
#include "behaviour/chase.h"

#include <gmock/gmock.h>

#include "framework/body_builder.h"
#include "support/played_game.h"

namespace {

using AI::MoveType;

// The path as digits of x and y, from 'S' to 'G' or to a blocked goal 'X'.
std::string pathThrough(const std::vector<std::string>& picture, MoveType type = MoveType::kGround) {
  using enum WalkGrid::Terrain;
  std::vector<WalkGrid::Terrain> cells;
  GridCell start;
  GridCell goal;
  // Cells are stored from the top row down while y counts up from the bottom, so y starts at the
  // last index and the picture's last row is y 0.
  for (int y = picture.size() - 1; const std::string& row : picture) {
    for (int x = 0; const char letter : row) {
      cells.push_back(letter == '#' || letter == 'X' ? kBlocked : letter == '~' ? kPit : kFloor);
      if (letter == 'S') start = {x, y};
      if (letter == 'G' || letter == 'X') goal = {x, y};
      ++x;
    }
    --y;
  }
  // The width is that of the first row, so all rows of a picture have to be equally long.
  const auto path = AI::findPath(WalkGrid({}, {32, 32}, picture[0].size(), cells), type, start, goal);
  if (!path) return "none";
  std::string text;
  // One digit for each coordinate keeps the text unambiguous only while a picture has at most 10
  // columns and 10 rows. The start cell is not part of the path.
  for (const GridCell cell : *path) text += std::to_string(cell.x) + std::to_string(cell.y) + ' ';
  return text;
}

TEST(Path, SlantsAcrossOpenFloorButCutsNoCorner) {
  EXPECT_EQ(pathThrough({"..G", "...", "S.."}), "11 22 ");
  // A slant from 00 to 11 would cut the corner of the blocked cell 10, so the path climbs to 01
  // first, and comes down from 21 to 20 in the same way.
  EXPECT_EQ(pathThrough({"...", "S#G"}), "01 11 21 20 ");
}

TEST(Path, CrossesAPitOnlyInFlight) {
  EXPECT_EQ(pathThrough({"S~G"}), "none");
  EXPECT_EQ(pathThrough({"S~G"}, MoveType::kFlying), "10 20 ");
}

TEST(Path, EndsBesideABlockedGoalWithinTwoCells) {
  // The goal 30 is blocked and 10 is two cells away from it. In the second picture the goal is 40,
  // three cells from 10, so there is no path.
  EXPECT_EQ(pathThrough({"S.#X"}), "10 ");
  EXPECT_EQ(pathThrough({"S.##X"}), "none");
}

struct Chase : testing::Test, test::PlayedGame {
  // A walker inside a pocket that opens away from the hero.
  zaldB2Node* addChaser(FSM::Package* chase) {
    enterArena({.picture = {"............", "............", "...####.....", "......#.....", "......#.....",
                            "...####.....", "............", "............"},
                .start = {.position = {330, 128}, .name = "start"}});
    auto* chaser = makeNode<zaldB2Node>();
    chaser->setPosition(inWorld({160, 128}));
    zald::BodyBuilder(*chaser).circle({}, 8, {.filter = Filters::kWalkerBody});
    chaser->moveSpeed = 70;
    chaser->acceleration = 700;
    auto engine = std::make_unique<FSM::Engine>(chaser);
    engine->root().addState(chase, true);
    // Taken before the engine moves into the chaser, which owns it from then on, so the pointer is
    // good only while the chaser keeps that engine.
    board = &engine->blackboard();
    chaser->addEngine(std::move(engine));
    chaser->scheduleUpdate();
    return chaser;
  }

  zald::ValueContainer* board = nullptr;
};

TEST_F(Chase, TakesAPathRoundAWallAndGoesStraightOnceTheWayIsClear) {
  zaldB2Node* chaser = addChaser(new AI::CommonPackage::followWithAStar);
  board->addNodeValue(Key::kAttackTarget, &hero());
  Play::addChildToPlayZone(chaser);
  // The wall between the two makes the chaser switch to the path soon after it starts. The flag
  // has to be false again at the end, when it stands in front of the hero.
  ASSERT_TRUE(runUntil([&] { return (*board)[Key::kUseAStar].getBoolValue(); }, 0.4f));
  ASSERT_TRUE(runUntil([&] { return chaser->getPosition().distance(hero().getPosition()) < 20; }, 12));
  EXPECT_FALSE((*board)[Key::kUseAStar].getBoolValue());
}

TEST_F(Chase, FindsItsWayToAPointToo) {
  zaldB2Node* chaser = addChaser(new AI::CommonPackage::tracePositionWithAStar);
  board->addValue(Key::kTracePosition, inWorld({270, 128}));
  Play::addChildToPlayZone(chaser);
  EXPECT_TRUE(runUntil([&] { return inRoom(*chaser).distance({270, 128}) < 10; }, 12));
}

TEST_F(Chase, StandsStillWithoutATarget) {
  zaldB2Node* chaser = addChaser(new AI::CommonPackage::followWithAStar);
  Play::addChildToPlayZone(chaser);
  run(1);
  EXPECT_EQ(inRoom(*chaser), (Vec2{160, 128}));
}

}  // namespace
