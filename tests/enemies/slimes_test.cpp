/*
 * Drives three kinds of slime and checks their hops, charges and staggers by animation, velocity
 * and place. The helpers wait for an animation to begin and then sample the movement, so a test
 * has to let one hop end before it measures the next.
 */
#include <gtest/gtest.h>

#include "enemies/behaviour_id.h"
#include "support/monster_arena.h"

namespace {

using namespace BehaviourId;
using namespace zald::ani;

struct Slimes : testing::Test, test::MonsterArena {
  bool runUntilPlaying(eIdx id, float maxSeconds = 10) {
    return runUntil([&] { return monster().isRunAni(id); }, maxSeconds);
  }
  // Node and view can each be mirrored, and two mirrorings cancel out; so the sign of the product
  // counts, and a negative one means right.
  bool facesRight() const { return monster().getScaleX() * monster().getViewScaleX() < 0; }
  Vec2 wayOfNextHop() {
    EXPECT_TRUE(runUntilPlaying(kMove));
    // Samples the velocity a quarter of a second into the hop, not at its first tick.
    run(0.25f);
    return monster().getLinearVelocity();
  }
};

TEST_F(Slimes, TheBlindOneHopsAllFourWaysAndLooksTheWayItGoes) {
  meet(kSlimeBlind, {60, 0});
  std::set<std::pair<int, int>> ways;
  for (int hop = 0; hop < 20; ++hop) {
    ASSERT_TRUE(runUntil([this] { return speed() > 30; }));
    const Vec2 way = monster().getLinearVelocity().normalized();
    // Rounding the unit vector gives pairs such as (1, 0) or (0, -1), so small errors of the
    // physics do not add ways to the set.
    ways.emplace(std::lround(way.x), std::lround(way.y));
    EXPECT_TRUE(monster().isRunAni(way.x != 0 ? kMoveSide : way.y > 0 ? kMoveBack : kMoveFront));
    EXPECT_TRUE(way.x == 0 || facesRight() == (way.x > 0));
    ASSERT_TRUE(runUntilPlaying(kIdle));
  }
  EXPECT_EQ(ways.size(), 4u);
}

TEST_F(Slimes, TheBlindOneFliesBackFacingTheBlowAndEachHitStartsThatOver) {
  meet(kSlimeBlind, {-60, 0});
  hit(1);
  run(0.2f);
  // It began 60 points to the left of the hero, so it has flown at least 10 further away while it
  // looks back at him.
  EXPECT_LT(inRoom(monster()).x, kHeroSpot.x - 70);
  EXPECT_TRUE(facesRight());

  moveHeroTo({100, 240});
  hit(1);
  run(0.3f);
  EXPECT_FALSE(facesRight());
  // By now 0.5 seconds have passed since the first blow but 0.3 since the second. The stagger
  // still runs and ends within the next 0.2, as it is counted from the second.
  EXPECT_TRUE(monster().isRunAni(kDamaged));
  EXPECT_TRUE(runUntilPlaying(kIdle, 0.2f));
}

TEST_F(Slimes, TheEndingSlimeHopsToItsMealTakesItsPlaceAndTellsTheRoomOnce) {
  const auto meal = test::placed(PlacedType::kNpc, kSlimeOfEnding, {600, 60}, {{"alias", "body"}});
  meetNpc(kSlimeOfEnding, {-100, 100}, {.objects = {meal}, .info = {test::guidePoint(1, {280, 340})}});
  RefPtr<zaldNode> body = &dynamic_cast<zaldNode&>(*Play::getPlayLayer()->getChildByName("body"));
  body->send(Message::PAUSE);
  const test::MessageLog& room = test::MessageLog::attachTo(zone());

  hit(0);
  ASSERT_TRUE(runUntil([&] { return !body->isVisible(); }, 20));
  EXPECT_NEAR(inRoom(monster()).x, 285, 5);
  EXPECT_TRUE(monster().isRunAni(kIdle2));
  ASSERT_TRUE(runUntilPlaying(kWakeup, 20));
  // The room hears nothing until the slime wakes, and then one message in the three seconds that
  // follow.
  EXPECT_EQ(room.count(Message::DIE), 0);
  run(3);
  EXPECT_EQ(room.count(Message::DIE), 1);
}

TEST_F(Slimes, TheHornedOneChargesOnlyDownALaneThatTheHeroStandsIn) {
  // An empty charge means that it must not start. An offset of 17 across the lane still counts and
  // 20 does not; along the lane 190 is near enough and 203 too far. At (-5, 12) the hero is in
  // both lanes, and the sideways one wins.
  const struct {
    Vec2 slimeFromHero;
    std::optional<Vec2> charge;
  } kCases[] = {
      {{190, 17}, Vec2{-1, 0}}, {{-60, -17}, Vec2{1, 0}}, {{17, 90}, Vec2{0, -1}}, {{0, -90}, Vec2{0, 1}},
      {{-5, 12}, Vec2{1, 0}},   {{100, 20}, {}},          {{20, 100}, {}},         {{203, 0}, {}},
  };
  for (const auto& [offset, charge] : kCases) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
    meet(kSlimeRush, {100, 100});
    monster().setB2Position(hero().getPosition() + offset);
    // A hop's wind-up comes no sooner than half a second after the start.
    ASSERT_EQ(runUntilPlaying(kMoveReady, 0.1f), charge.has_value());
    if (charge) {
      // Compares whole velocities, so both the direction and the doubled speed have to fit.
      EXPECT_LT(wayOfNextHop().distance(*charge * 2 * monster().moveSpeed), 30);
    }
  }
}

TEST_F(Slimes, TheHornedOneForgetsItsTargetOnAFindThatNamesNobody) {
  for (const bool namesNobody : {false, true}) {
    meet(kSlimeRush, {100, 100});
    alert();
    // The cast makes the null a Node pointer, so the message carries a node value that names
    // nobody. The round without it shows that the slime would charge from this spot.
    if (namesNobody) monster().send(Message::TARGET_FOUND, static_cast<Node*>(nullptr));
    monster().setB2Position(hero().getPosition() + Vec2{100, 0});
    EXPECT_EQ(runUntilPlaying(kMoveReady, 0.1f), !namesNobody);
  }
}

TEST_F(Slimes, TheHornedOneHopsTowardsFloor) {
  test::Arena nook;
  // Walls close the cell above, below and on the right, which leaves the left as the one way out.
  // The slime is put back after each hop to face the same choice again.
  nook.picture[1].replace(1, 3, "###");
  nook.picture[2].replace(1, 3, "..#");
  nook.picture[3].replace(1, 3, "###");
  const Vec2 deadEnd{80, 400};
  meet(kSlimeRush, deadEnd - kHeroSpot, zald::DIFFICULTY_NORMAL, nook);
  for (int hop = 0; hop < 5; ++hop) {
    EXPECT_LT(wayOfNextHop().x, -30);
    EXPECT_FALSE(facesRight());
    ASSERT_TRUE(runUntilPlaying(kMoveEnd));
    monster().setB2Position(inWorld(deadEnd));
  }
}

}  // namespace
