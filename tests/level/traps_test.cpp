/*
 * Puts the hero on or near traps and checks when they hurt him, whether they bar his way and how
 * they begin again on a later visit. Hits are read from the inventory's damage count, which
 * carries on across visits, so later checks build on earlier hits. Blade traps get a room of their
 * own with one end of their row closed.
 */
#include "level/furnished_room.h"

namespace {

using namespace test;
using enum common::objectInfo::TYPE;
namespace ani = zald::ani;

struct Traps : FurnishedRoom {
  static int hits() { return Inventory::getPlayerDamagedCount(); }

  // Keeps the hero on the spot, in spite of being knocked back, and gives the time until he is hit.
  float timeToHit(Vec2 spot) {
    // Gives up after 600 ticks, so that a trap which does not strike yields a long time instead of
    // an endless loop.
    const int before = hits();
    int ticks = 0;
    for (; hits() == before && ticks < 600; ++ticks) {
      moveHeroTo(spot);
      tick();
    }
    return ticks * kTick;
  }
};

TEST_F(Traps, SpikesHurtAtOnceAndThenEveryOneAndAHalfSeconds) {
  furnish({object(kDamageArea, kAhead)});
  const int hp = Inventory::getHp();
  EXPECT_LT(timeToHit(kAhead), 0.1f);
  // Counting starts at the hit before, so this is the gap between two hits.
  EXPECT_NEAR(timeToHit(kAhead), 1.5f, 0.05f);
  EXPECT_EQ(Inventory::getHp(), hp - 2);

  leaveAndReturn();
  run(2);
  EXPECT_EQ(hits(), 2);
  walksThrough();
  EXPECT_GE(hits(), 3);
}

TEST_F(Traps, ASpikedBlockHurtsAndBarsTheWay) {
  furnish({object(kDamageBlock, kAhead)});
  EXPECT_FALSE(walksThrough());
  EXPECT_GE(hits(), 1);
}

TEST_F(Traps, ASpikeTrapKeepsItsRhythmAndStartsAnewOnEachVisit) {
  furnish({object(kSleepAttackTrap, kAhead, {{"data", R"({"start": 0.5})"}})});
  // The three times are gaps too, which puts the hits at about 0.4, 1.9 and 4.9 seconds.
  EXPECT_NEAR(timeToHit(kAhead), 0.4f, 0.1f);
  EXPECT_NEAR(timeToHit(kAhead), 1.5f, 0.1f);
  EXPECT_NEAR(timeToHit(kAhead), 3, 0.1f);

  leaveAndReturn();
  EXPECT_TRUE(rests(ani::kSleep));
  run(1.5f);
  EXPECT_TRUE(rests(ani::kAttack));
  EXPECT_LT(timeToHit(kAhead), 0.1f);
}

TEST_F(Traps, ARestingSpikeTrapCanBeCrossed) {
  furnish({object(kSleepAttackTrap, kAhead)});
  EXPECT_TRUE(walksThrough());
  EXPECT_EQ(hits(), 0);
}

struct BladeTrap : Traps {
  static constexpr Vec2 kHome{176, 112};
  static constexpr float kCell = kArenaCell;

  // The row ends in a block three free cells to the left, and is open to the right.
  void build(std::vector<Placed> objects = {}) {
    Arena room{.objects = std::move(objects)};
    // With cells of 32, home is the middle of column 5 and this block stands in column 1, which
    // leaves columns 2 to 4 free.
    room.picture[11][1] = '#';
    room.objects.push_back(object(kRushTrap, kHome));
    enterArenas({room, {.coords = kNextDoor}});
  }

  static float fromHome() { return inRoom(*find()).distance(kHome); }
  bool rushesAt(Vec2 offset) {
    moveHeroTo(kHome + offset);
    return runUntil([] { return fromHome() > 8; }, 0.5f);
  }
};

TEST_F(BladeTrap, RushesTheWholeRunAndSlidesHome) {
  build();
  ASSERT_TRUE(rushesAt({-2 * kCell, -6}));
  // With the hero out of the row the trap gets as far as the block: 176 - 3 * 32 = 80.
  moveHeroTo(kStart);
  run(1.1f);
  EXPECT_NEAR(inRoom(*find()).x, kHome.x - 3 * kCell, 3);
  run(2);
  EXPECT_LT(fromHome(), 2);
}

TEST_F(BladeTrap, StopsAtTheHeroAndIsHomeOnTheNextVisit) {
  build();
  ASSERT_TRUE(rushesAt({-2 * kCell, -6}));
  run(0.7f);
  EXPECT_EQ(hits(), 1);
  EXPECT_LT(fromHome(), 2 * kCell);

  leaveAndReturn();
  EXPECT_EQ(fromHome(), 0);
}

TEST_F(BladeTrap, NeedsAClearLineAndSomethingToStopIt) {
  build();
  // The open side has nothing to stop the trap; the second spot is one cell off its row.
  EXPECT_FALSE(rushesAt({2 * kCell, -6}));
  EXPECT_FALSE(rushesAt({-2 * kCell, kCell}));

  // The pot stands between the trap and the hero.
  build({object(kDestructible, kHome - Vec2{kCell, 0}, {{"alias", "pot"}})});
  EXPECT_FALSE(rushesAt({-3 * kCell, -6}));
}

}  // namespace
