/*
 * Checks when each kind of door opens and shuts, and that its state lasts when the hero leaves the
 * room and returns. Keys, enemies, floor switches and flags drive the doors. The tests compare the
 * door's pose with whether the hero can get through.
 */
#include "level/furnished_room.h"
#include "save/game_flags.h"

namespace {

using namespace test;
using enum common::objectInfo::TYPE;
using zald::GameFlags;
namespace ani = zald::ani;

struct Doors : FurnishedRoom {
  // What the player sees and what stops him must agree.
  bool isShut() {
    // Gives a running door animation time to settle. The check then sends the hero at the door, so
    // it moves him and he has to be put back where his place matters.
    run(0.5f);
    const bool looksShut = rests(ani::kIdle);
    EXPECT_TRUE(looksShut || rests(ani::kMoveBack));
    EXPECT_EQ(walksThrough(), !looksShut);
    return looksShut;
  }
};

TEST_F(Doors, ABattleDoorIsShutForAsLongAsEnemiesLive) {
  furnish({object(kZoneClearDoor, kAhead), zombie()});
  EXPECT_TRUE(rests(ani::kSleep));
  run(kDoorIntroSeconds);
  EXPECT_EQ(audio.count("doorClose"), 1);
  EXPECT_TRUE(isShut());

  // With the enemy still alive, the door must shut again on the second visit.
  leaveAndReturn();
  run(kDoorIntroSeconds);
  EXPECT_TRUE(isShut());

  killEnemies();
  ASSERT_TRUE(runUntil([&] { return audio.count("doorOpen") == 1; }));
  EXPECT_FALSE(isShut());

  leaveAndReturn();
  EXPECT_FALSE(isShut());
}

TEST_F(Doors, AKeyDoorTakesOneKeyOnce) {
  furnish({object(kKeyDoor, kAhead)});
  EXPECT_TRUE(isShut());

  moveHeroTo(kStart);
  giveKey();
  giveKey();
  EXPECT_TRUE(walksThrough());
  // Of two keys one must be left, and the later visit must not take it.
  EXPECT_EQ(Inventory::getKeys(), 1);
  EXPECT_EQ(audio.count("keyUse"), 1);

  leaveAndReturn();
  EXPECT_FALSE(isShut());
  EXPECT_EQ(Inventory::getKeys(), 1);
}

TEST_F(Doors, AOneWayDoorShutsOnTheFirstVisitAndStaysShut) {
  furnish({object(kCloseOnlyDoor, kAhead)});
  EXPECT_TRUE(rests(ani::kSleep));
  run(kDoorIntroSeconds);
  EXPECT_TRUE(isShut());

  leaveAndReturn();
  // The second visit has no intro to wait for: the door is simply shut and no second closing sound
  // is heard.
  EXPECT_TRUE(region().physicsRunning);
  EXPECT_TRUE(isShut());
  EXPECT_EQ(audio.count("doorClose"), 1);
}

TEST_F(Doors, ASwitchDoorCountsItsSwitchesAcrossVisitsAndStaysOpen) {
  constexpr Vec2 kSecondSwitch{200, 200};
  // The door waits for two switches, told apart by their aliases. Treading on the first one again
  // after the return must not count as the second.
  furnish({object(kEventOpenDoor, kAhead, {{"data", "2"}}), floorSwitch(kBehind, "a"),
           floorSwitch(kSecondSwitch, "b")});
  run(kDoorIntroSeconds);
  // Called for the walk over the switch; the result doesn't matter.
  walksThrough(kBehind);
  EXPECT_TRUE(isShut());

  leaveAndReturn();
  walksThrough(kBehind);
  EXPECT_TRUE(isShut());
  walksThrough(kSecondSwitch);
  EXPECT_FALSE(isShut());
  EXPECT_EQ(audio.count("doorOpen"), 1);

  leaveAndReturn();
  EXPECT_FALSE(isShut());
}

TEST_F(Doors, AnAmbushDoorThatWasSprungIsStillSolidOnTheNextVisit) {
  furnish({object(kEventCloseDoor, kAhead), floorSwitch(kBehind)});
  EXPECT_FALSE(isShut());
  walksThrough(kBehind);
  EXPECT_TRUE(isShut());

  leaveAndReturn();
  EXPECT_TRUE(isShut());
}

TEST_F(Doors, AProgressDoorReadsItsFlagAsTheHeroEnters) {
  furnish({object(kProgressFlagDoor, kAhead, {{"data", R"({"flagType": 3, "flagIdx": 7})"}})});
  // Set while the hero is already in the room, so the door stays shut until he comes in again.
  GameFlags::set(GameFlags::eProgressType::kSecret, 7, true);
  EXPECT_TRUE(isShut());

  for (int visit = 0; visit < 2; ++visit) {
    leaveAndReturn();
    EXPECT_FALSE(isShut());
  }
}

TEST_F(Doors, ASealDoorFollowsTheFlagsOfItsRegion) {
  constexpr char kMoonOnly[] =
      R"([{"alias": "moon", "condition": true}, {"alias": "sun", "condition": false}])";
  const struct {
    PropertyTexts properties;
    bool shutBefore;
    bool shutAfter;
  } kCases[] = {
      {{{"data", kMoonOnly}, {"startOpen", "false"}}, true, false},
      {{{"data", kMoonOnly}}, true, false},
      {{{"data", kMoonOnly}, {"positiveOpen", "false"}}, false, true},
      {{{"data", R"([{"alias": "moon"}])"}}, true, true},
      {{}, false, false},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(testing::PrintToString(each.properties));
    furnish({object(kRegionFlagDoor, kAhead, each.properties)},
            {object(kRegionFlagTrigger, kAhead, {{"alias", "moon"}})});
    EXPECT_EQ(isShut(), each.shutBefore);

    goTo(kNextDoor);
    // The trigger stands at the same spot in the next room, and the hero sets it off by walking
    // over it.
    walksThrough();
    goTo(kHere);
    EXPECT_EQ(isShut(), each.shutAfter);
  }
}

}  // namespace
