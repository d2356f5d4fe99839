/*
 * Runs single movement states on a ball in a bare physics world and checks where the ball ends and
 * how fast it goes. The start helper builds an engine around the state, puts one input on the
 * blackboard and gives the state a transition out of the machine, so a test can wait until the
 * state has finished. Distances are chosen so that the expected end point can be worked out by
 * hand. The counter test needs no ball and drives an engine directly.
 */
#include <gmock/gmock.h>

#include "behaviour/common_packages.h"
#include "behaviour/common_states.h"
#include "behaviour/reaction_states.h"
#include "support/physics_bench.h"

namespace {

using namespace AI::CommonState;
using namespace AI::CommonPackage;

// Counts the calls of onDamage, so that a test can tell one pass of a shot from two.
struct Target : zaldB2Node {
  void onDamage(zaldB2Node*) override { ++hits; }
  int hits = 0;
};

struct Movers : testing::Test, test::PhysicsBench {
  // Runs the state on a ball without density; its first transition leaves.
  template <class Input>
  void start(FSM::State* state, const char* key, Input input) {
    ball = addBall({});
    auto made = std::make_unique<FSM::Engine>(ball);
    engine = made.get();
    engine->blackboard().addValue(key, input);
    engine->blackboard().addValue(Key::kCategoryBit, int{FilterBit::kFlyWall});
    engine->root().addState(state, true)->addNormalTransition(FSM::kLeave);
    ball->addEngine(std::move(made));
    ball->enter();
  }
  // After the transition to kLeave the root has no current child, which is the sign that the state
  // is done.
  bool hasLeft() const { return !engine->root().currentChild(); }
  bool runUntilLeft(float seconds = 5) {
    return runUntil([this] { return hasLeft(); }, seconds);
  }

  zaldB2Node* ball = nullptr;
  // Owned by the ball once start has returned; a second start in the same test points both fields
  // at a new pair.
  FSM::Engine* engine = nullptr;
};

TEST_F(Movers, SteeringFollowsTheBlackboardAndTheDistanceCheckEndsIt) {
  start(FSM::withChild(new B2DistanceCheck(100.f), new Move), Key::kMoveSpeed, b2Vec2{60, 0});
  run(1);
  EXPECT_NEAR(ball->getLinearVelocity().x, 60, 1);
  // After one second the ball is near (60, 0) and turns downwards. It is 100 away from its start
  // at about (60, -80), and the check may let it go a step further.
  engine->blackboard().set(Key::kMoveSpeed, b2Vec2{0, -60});
  ASSERT_TRUE(runUntilLeft());
  EXPECT_NEAR(positionOf(*ball).length(), 101, 1);
  EXPECT_LT(positionOf(*ball).y, -50);
}

// With no hero, the world's origin stands in for him.
TEST_F(Movers, AHomingShotKeepsItsLastHeadingOnceItsTimeIsUp) {
  for (const float traceSeconds : {0.5f, 5.f}) {
    start(new MoveToPlayer_WithTraceTimeLimit, Key::kTraceTimeLimit, traceSeconds);
    engine->blackboard().addValue(Key::kSpd, 60.f);
    // The speed is added after start has entered the ball, so the engine is entered again to begin
    // with the speed in place.
    engine->onEnter();
    ball->setB2Position({1000, 0});
    run(1);
    ball->setB2Position({0, 1000});
    run(1);
    // The ball first heads left, from (1000, 0) to the origin. After the jump to (0, 1000) a limit
    // of 0.5 seconds is already over and the heading stays, while one of 5 seconds still lets it
    // turn downwards.
    const Vec2 expected = traceSeconds < 1 ? Vec2{-60, 0} : Vec2{0, -60};
    EXPECT_LT(ball->getLinearVelocity().distance(expected), 3) << traceSeconds;
  }
}

TEST_F(Movers, BrakingStopsABody) {
  start(new AI::Player::SlowDownAndStopPackage, Key::kSpd, 0.f);
  ball->setLinearVelocity({90, 0});
  run(1);
  EXPECT_LT(ball->getLinearVelocity().length(), 0.01f);
}

TEST_F(Movers, ARayMoverStopsExactlyOnTheNearestWall) {
  addWall({105, 0}, {5, 50});
  addWall({125, 0}, {5, 50});
  // The near faces of the walls are at x 100 and 120, so a stop at 120 would mean that the ray
  // took the farther wall.
  start(new MoveWithRaycast(Filters::kHeroWeaponBullet), Key::kMoveSpeed, Vec2{4000, 0});
  ASSERT_TRUE(runUntilLeft());
  EXPECT_NEAR(positionOf(*ball).x, 100, 0.05);
}

TEST_F(Movers, ALookAheadMoverLeavesJustShortOfAWall) {
  addWall({55, 0}, {5, 50});
  start(new MoveWithRaycast2, Key::kMoveSpeed, b2Vec2{60, 0});
  ASSERT_TRUE(runUntilLeft());
  // The face of the wall is at 50, and a stop from 47 to 50 is accepted.
  EXPECT_NEAR(positionOf(*ball).x, 48.5, 1.5);
  EXPECT_EQ(ball->getLinearVelocity(), Vec2{});
}

TEST_F(Movers, AReflectedShotHitsOnTheWayThereAndBackAndCountsTheWholeWay) {
  addWall({105, 0}, {5, 50});
  auto* target = addBall<Target>({50, 0}, {.filter = Filters::kEnemyHitArea, .sensor = true}, b2_staticBody);
  // The last number is the whole way: 100 to the wall and 140 back end near x -40. The sensor at
  // 50 is crossed once in each direction.
  start(new MoveAndReflectWithRaycast(Filters::kHeroSubWeaponBullet, 180, 240), Key::kMoveDir, Vec2{1, 0});
  ASSERT_TRUE(runUntilLeft());
  EXPECT_EQ(target->hits, 2);
  EXPECT_NEAR(positionOf(*ball).x, -41.5, 2);
}

TEST_F(Movers, AReflectedShotLeavesAtTheAngleItCameIn) {
  addWall({0, 105}, {500, 5});
  start(new MoveAndReflectWithRaycast(Filters::kHeroSubWeaponBullet, 300, 200 * std::sqrt(2.f)),
        Key::kMoveDir, Vec2{1, 1}.normalized());
  ASSERT_TRUE(runUntilLeft());
  // The shot meets the wall's face at (100, 100) after half of its way and comes down at the same
  // slope to (200, 0).
  EXPECT_LT(positionOf(*ball).distance({200, 0}), 6);
}

TEST_F(Movers, ATimeCheckWaitsForMoreThanItsTime) {
  start(new TimeCheck(0.5f), Key::kSpd, 0.f);
  // Two ticks of 0.25 add up to exactly 0.5, which is not yet enough.
  tick(2, 0.25f);
  EXPECT_FALSE(hasLeft());
  tick();
  EXPECT_TRUE(hasLeft());
}

TEST_F(Movers, ACounterTakesItsSecondWayOnEveryThirdStay) {
  FSM::Engine machine;
  auto* counter = machine.root().addState(new OnEnterCounter(3), true);
  for (int way = 0; way < 2; ++way)
    counter->addNormalTransition(machine.root().addState(new FSM::State)->index());
  std::vector<int> ways;
  for (int stay = 0; stay < 6; ++stay) {
    machine.onEnter();
    machine.update(0);
    ways.push_back(machine.root().currentChild()->index());
    // The count has to outlast leaving the machine, or the third stay would look like the first.
    machine.onExit();
  }
  EXPECT_THAT(ways, testing::ElementsAre(1, 1, 2, 1, 1, 2));
}

TEST_F(Movers, EachHitOfAKnockBackPushesItsOwnWayAndProlongsIt) {
  start(new AI::ActorState::KnockbackState, Key::kSpd, 0.f);
  ball->send(Message::DAMAGED, addBall({-20, 0}));
  run(0.3f);
  const Vec2 afterFirst = positionOf(*ball);
  EXPECT_GT(afterFirst.x, 10);

  // This blow comes from above and pushes down. Without a fresh start of its time the state would
  // end about 0.2 seconds from here, but it lasts for 0.45 more and ends within the next 0.1.
  ball->send(Message::DAMAGED, addBall(afterFirst + Vec2{0, 20}));
  EXPECT_FALSE(runUntilLeft(0.45f));
  EXPECT_TRUE(runUntilLeft(0.1f));
  EXPECT_LT(positionOf(*ball).y, -10);
}

}  // namespace
