/*
 * Pushes small bodies against walls and checks where they come to rest. push builds a body, steers
 * it one way for two seconds and gives its last place in the room; the wall shapes come from the
 * arena, or from an edited map. The bodies reach 8 points from their centre, so one at rest
 * against a wall stands 8 points off its line.
 */
#include <gtest/gtest.h>

#include "framework/body_builder.h"
#include "support/played_game.h"

namespace {

struct Walls : testing::Test, test::PlayedGame {
  enum class Shape { kCircle, kBox };

  // Where in the room a body ends up that is pushed one way for two seconds.
  Vec2 push(Vec2 from, Vec2 velocity, Filter filter = Filters::kWalkerBody, Shape shape = Shape::kCircle) {
    // The reference keeps the node alive after it is removed from its parent, since its position
    // is read after that.
    const RefPtr<zaldB2Node> node = makeNode<zaldB2Node>();
    node->setPosition(inWorld(from));
    zald::BodyBuilder body(*node);
    shape == Shape::kCircle ? body.circle({}, 8, {.filter = filter})
                            : body.box({}, {8, 8}, {.filter = filter});
    Play::addChildToPlayZone(node);
    for (int i = 0; i < 120; ++i) {
      node->steer(velocity, kBrakeGain, test::kTick);
      tick();
    }
    node->removeFromParent();
    return inRoom(*node);
  }

  // Out where floats are coarsest.
  void enterWith(std::vector<test::Wall> walls) {
    enterArena({.coords = {16, 16}, .walls = std::move(walls)});
  }
};

TEST_F(Walls, BlockFromBothSidesWhicheverWayTheyAreDrawn) {
  // The first wall is drawn upwards and the second downwards, and both meet at y = 100.
  enterWith({{{{100, 0}, {100, 100}}}, {{{100, 200}, {100, 100}}}});
  for (const float y : {50, 150}) {
    // 90 a second for two seconds would carry the body 180 points, far beyond the wall, so resting
    // at 100 - 8 = 92 means that it was stopped.
    EXPECT_NEAR(push({50, y}, {90, 0}).x, 92, 0.5);
    EXPECT_NEAR(push({150, y}, {-90, 0}).x, 108, 0.5);
  }
}

TEST_F(Walls, EachKindStopsItsOwnMovers) {
  const std::tuple<int, bool, bool> cases[] = {
      {0, true, true}, {1, true, false}, {2, false, true}, {7, true, true}};
  for (const auto& [kind, stopsWalkers, stopsFlyers] : cases) {
    enterWith({{{{100, 0}, {100, 100}}, kind}});
    EXPECT_EQ(push({50, 50}, {90, 0}).x < 100, stopsWalkers) << kind;
    EXPECT_EQ(push({50, 50}, {90, 0}, Filters::kFlyerBody).x < 100, stopsFlyers) << kind;
  }
}

TEST_F(Walls, ABodySlidesPastJointsAndRepeatedPoints) {
  // The first outline closes on its starting point and names 132, 100 twice. The other two, a wall
  // without length and one without points, must not upset the building of the room.
  enterWith({{{{100, 100},
               {132, 100},
               {132, 100},
               {400, 100},
               {400, 50},
               {10, 50},
               {10, 100},
               {64, 100},
               {100, 100}}},
             {{{5, 5}, {5, 5}}},
             {}});
  for (const Shape shape : {Shape::kCircle, Shape::kBox}) {
    const Vec2 end = push({30, 110}, {64, -64}, Filters::kWalkerBody, shape);
    // Unhindered, the slide covers 64 * 2 = 128 points, from 30 to 158; a body caught on a joint
    // would fall short of 155.
    EXPECT_GT(end.x, 155);
    EXPECT_NEAR(end.y, 108, 0.5);
  }
}

TEST_F(Walls, AMapWithoutAnyIsClosedByItsBorder) {
  const std::string region = test::writeArena(files, {{}});
  std::string& map = *files.assets["arena/0.tmx"];
  // Renaming the group in the map text hides the walls from the loader, so it has to happen before
  // the region is entered.
  map.replace(map.find("'col'"), 5, "'notes'");
  enterRegion(region);
  EXPECT_NEAR(push({50, 50}, {-64, -64}).distance({8, 8}), 0, 0.5);
}

}  // namespace
