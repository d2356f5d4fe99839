// The kinds that scripts direct, and the ship that only shoots.

#include "enemies/monster_test.h"

namespace {

using namespace test;
using namespace test::MonsterIdx;
using namespace zald::ani;

// Chain 0 holds the corner and the end, chain 1 the point aside, and chain 2 is empty. The corner
// is 100 points from the end, and the end about 141 from the point aside.
struct GuideWalk : MonsterTest {
  static constexpr Vec2 kCorner{200, 100};
  static constexpr Vec2 kEnd{200, 200};
  static constexpr Vec2 kAside{300, 100};

  void meetGuided(int idx) {
    meet(idx, {-220, -140}, zald::DIFFICULTY_NORMAL,
         withGuides({kCorner, kEnd, kAside}, "[[0, 1], [2], []]"));
  }

  // Gives how far it went.
  float walk(const FSM::Event& order) {
    monster().onEvent(order);
    // Lets the order take hold before the record is cleared. Without this tick the actor might not
    // play kMove yet, and the wait would end at once with nothing travelled.
    tick();
    seen = {};
    EXPECT_TRUE(watchUntil([this] { return !plays(kMove); }, 10));
    return seen.travelled;
  }
  float walk(int chain) { return walk(FSM::Event::create(Message::FOLLOW_GUIDE, chain)); }
};

TEST_F(GuideWalk, GoesFromPointToPointAndASecondOrderWalksTheEarlierPointsFirst) {
  for (const int idx : {kSoldier, kMagician, kCaptain, kScoutShip}) {
    SCOPED_TRACE(idx);
    // Unseen, so that no fight comes between the orders.
    record(idx).sensorSize = {};
    meetGuided(idx);
    // 100 points to the corner and 100 more to the end.
    EXPECT_NEAR(walk(0), 200, 8);
    EXPECT_TRUE(isAt(kEnd));
    EXPECT_EQ(speed(), 0);
    // Back to the corner and the end, and only then aside.
    EXPECT_NEAR(walk(1), 200 + kEnd.distance(kAside), 12);
    EXPECT_TRUE(isAt(kAside));
  }
}

TEST_F(GuideWalk, IsEmptyWithoutAChain) {
  meetGuided(kSoldier);
  // An empty chain, a number beyond the last chain and an order without a number all come to the
  // same: no step is taken.
  EXPECT_EQ(walk(2), 0);
  EXPECT_EQ(walk(99), 0);
  EXPECT_EQ(walk(FSM::Event::create(Message::FOLLOW_GUIDE)), 0);
}

// An actor that waits goes for a target before it looks at its orders: an order that comes in the same
// tick is dropped as it leaves to fight.
TEST_F(GuideWalk, ATargetThatComesWithAnOrderWins) {
  for (const int idx : {kSoldier, kScoutShip}) {
    SCOPED_TRACE(idx);
    meetGuided(idx);
    const float distance = distanceToHero();
    alert();
    // Sent with no tick after the alert, so that both are waiting at the next update.
    monster().send(Message::FOLLOW_GUIDE, 1);
    run(2);
    EXPECT_LT(distanceToHero(), distance - 50);
    EXPECT_FALSE(isAt(kAside));
  }
}

TEST_F(GuideWalk, InterruptsAFightAtFullSpeedAndIsNotInterruptedByOne) {
  meetGuided(kSoldier);
  alert();
  run(0.2f);
  monster().send(Message::FOLLOW_GUIDE, 1);
  tick(2);
  alert();
  // In a fight he would walk at 0.4 of his speed at first, so a rate of 1 shows that the order has
  // replaced the fight's rate and the second alert has not brought it back.
  EXPECT_EQ(speedRate(), 1);
  secondsUntilItPlays(kMoveBack);
  EXPECT_TRUE(isAt(kAside));
}

struct Soldiers : MonsterTest {
  // Rates are compared with a slack of 0.01. The result counts from the call, so calls in a row
  // measure one phase after another.
  float secondsUntilRate(float rate) {
    return secondsUntil([this, rate] { return std::abs(speedRate() - rate) < 0.01f; });
  }
  float secondsUntilShot(int projectile) {
    // Clears the shots already in flight, so that only a new one can end the wait.
    for (Bullet* shot : shotsOf(projectile)) shot->removeFromParent();
    return secondsUntil([projectile] { return !shotsOf(projectile).empty(); });
  }
};

TEST_F(Soldiers, TheSoldierWalksRushesAndDrifts) {
  meet(kSoldier, {250, 0});
  alert();
  // The phases in order: a walk at 0.4 until the hero is within attack distance, a rush at full
  // speed for 1.5 seconds, a drift at 0.2 for one second, and the walk again.
  EXPECT_LT(secondsUntilRate(0.4f), kSlack);
  secondsUntilRate(1);
  EXPECT_NEAR(distanceToHero(), monster().stat->distanceForAttack, 2);
  EXPECT_NEAR(secondsUntilRate(0.2f), 1.5f, kSlack);
  EXPECT_NEAR(secondsUntilRate(0.4f), 1, kSlack);
}

TEST_F(Soldiers, TheSoldierShowsTheSideThatHeWalksTowards) {
  struct Case {
    Vec2 hero;
    eIdx animation;
    float scale;
  };
  meet(kSoldier, {10, 0});
  alert();
  // The longer axis of the way to the hero picks the animation: (-150, 90) is a side view and
  // (-90, 150) a back view. Only the walk to the left mirrors the view.
  for (const Case each : {Case{{-150, 90}, kMoveSide, -1}, Case{{-90, 150}, kMoveBack, 1},
                          Case{{150, 0}, kMoveSide, 1}, Case{{0, -150}, kMoveFront, 1}}) {
    putHeroAt(each.hero);
    tick(3);
    EXPECT_TRUE(plays(each.animation));
    EXPECT_EQ(monster().getViewScaleX(), each.scale);
  }
}

TEST_F(Soldiers, TheSoldierStandsDownWhenHisTargetIsGone) {
  meet(kSoldier, {250, 0});
  // A plain node serves as the target, as it can be taken out of the room while the hero stays.
  Node* decoy = makeNode<Node>();
  decoy->setPosition(inWorld({50, 50}));
  Play::addChildToPlayZone(decoy);
  monster().send(Message::TARGET_FOUND, decoy);
  run(0.5f);
  EXPECT_GT(speed(), 0);
  decoy->removeFromParent();
  tick(2);
  EXPECT_TRUE(plays(kIdle));
  EXPECT_EQ(speed(), 0);
}

TEST_F(Soldiers, AFindThatNamesNobodyStandsThemDown) {
  for (const int idx : {kSoldier, kMagician, kCaptain}) {
    SCOPED_TRACE(idx);
    meet(idx, {50, 0});
    alert();
    run(0.5f);
    // Makes sure that they were up and fighting, or the idle at the end would prove nothing.
    ASSERT_FALSE(plays(kIdle));
    monster().send(Message::TARGET_FOUND, static_cast<Node*>(nullptr));
    tick(3);
    EXPECT_TRUE(plays(kIdle));
  }
}

TEST_F(Soldiers, TheMagicianHurriesTheLastStretchAndCastsOneBoltATurn) {
  meet(kMagician, {295, 0});
  alert();
  // He comes on at 0.3 of his speed and changes to full speed 100 points before his attack
  // distance.
  EXPECT_LT(secondsUntilRate(0.3f), kSlack);
  secondsUntilRate(1);
  EXPECT_NEAR(distanceToHero(), monster().stat->distanceForAttack + 100, 2);

  secondsUntilItPlays(kAttack);
  EXPECT_NEAR(secondsUntilShot(Projectile::kSlowBolt), 0.3f, kSlack);
  const Vec2 start = shotsOf(Projectile::kSlowBolt).at(0)->getPosition();
  // The bolt starts 32 points from the middle of his body, on the hero's side.
  EXPECT_NEAR(start.distance(monster().getBodyAreaCenter() - Vec2{32, 0}), 0, 2);
  // The first bolt is removed as this wait begins, so the 1.5 seconds run to the next one.
  EXPECT_NEAR(secondsUntilShot(Projectile::kSlowBolt), 1.5f, kSlack);
}

TEST_F(Soldiers, TheCaptainRunsFromAHeroWithin100PointsAndNeverTowardsHim) {
  // Repeated, so that a flight that differs from one meeting to the next is seen in several forms.
  // The hero stands on the left, so no run may have a negative x.
  for (int trial = 0; trial < 10; ++trial) {
    meet(kCaptain, {101, 0});
    run(0.5f);
    EXPECT_EQ(speed(), 0);
    putHeroAt({-99, 0});
    run(0.5f);
    EXPECT_NEAR(speed(), monster().baseMoveSpeed, 5);
    EXPECT_GE(monster().getLinearVelocity().x, 0);
    run(1.5f);
    EXPECT_LT(speed(), 1);
  }
}

TEST_F(Soldiers, TheScoutFliesAtItsOwnSpeedAndHoldsOff) {
  stat(kScoutShip).spd = 10;
  meet(kScoutShip, {250, 0});
  putHeroAt({-500, 0});
  alert();
  run(2.5f);
  // A spd of 10 in the table comes out as 100 points a second.
  EXPECT_NEAR(speed(), 100, 3);
  secondsUntil([this] { return distanceToHero() <= 180; });
  run(4);
  // Once within 180 points it comes to rest, and four seconds later it still has not closed in to
  // 100.
  EXPECT_LT(speed(), 1);
  EXPECT_GT(distanceToHero(), 100);
}

TEST_F(Soldiers, TheGunshipFiresThreeShotsAndPausesByDifficulty) {
  for (const auto& [difficulty, pause] :
       {std::pair{zald::DIFFICULTY_EASY, 4}, {zald::DIFFICULTY_NORMAL, 2}}) {
    meet(kGunship, {250, 0}, difficulty);
    secondsUntilShot(Projectile::kFastShot);
    // The first shot was taken above, so two gaps of 1 complete the three. The next gap is the
    // pause and one second more, 5 on easy and 3 on normal, and the last 1 belongs to the second
    // round.
    for (const int gap : {1, 1, pause + 1, 1})
      EXPECT_NEAR(secondsUntilShot(Projectile::kFastShot), gap, kSlack);
  }
}

}  // namespace
