/*
 * Plays the bridge script in the real region file. The hero arrives by the south gate, crosses
 * northward, and the camera then leaves him to show the bridge being cut. Arriving a second time
 * before crossing spares it.
 */
#include "level/scripted_room.h"

namespace {

struct Bridge : ScriptedRoom {
  void SetUp() override {
    enterRegion("world/normal/level001_0.json");
    arrive();
  }

  void arrive() {
    constexpr int kSouthGate = 1;
    region().requestMoveNextZone({10, 9}, kSouthGate);
    tick(6);
  }

  // Returns false if the hero does not reach the far guide point in time. The keys are released
  // either way.
  bool cross() {
    player.hold({KeyCode::kUp});
    const bool isOver = runUntil([] { return hero().getPositionY() >= zone().getGuideInfo(1).y; });
    player.hold({});
    run(0.5f);
    return isOver;
  }

  static bool stands() { return zone().getBottomLayer()->getChildByName("bridge") != nullptr; }
};

TEST_F(Bridge, IsCutBehindTheHeroForGood) {
  ASSERT_TRUE(cross());
  EXPECT_FALSE(canHeroWalk(KeyCode::kUp));
  ASSERT_TRUE(runUntil([] { return !isCameraOnHero(); }, 12));
  EXPECT_LT(hero().getPosition().distance(zone().getGuideInfo(12)), 4);
  ASSERT_TRUE(runUntil(isCameraOnHero));
  EXPECT_FALSE(stands());

  run(0.3f);
  EXPECT_TRUE(canHeroWalk(KeyCode::kUp));
  player.hold({KeyCode::kDown});
  run(3);
  // Three seconds of walking back must get him no further than 32 below the guide point, for the
  // bridge is gone.
  EXPECT_GT(hero().getPositionY(), zone().getGuideInfo(12).y - 32);
}

TEST_F(Bridge, IsSparedByAHeroWhoTurnedBackOnce) {
  arrive();
  ASSERT_TRUE(cross());
  EXPECT_TRUE(canHeroWalk(KeyCode::kLeft));
  run(20);
  EXPECT_TRUE(stands());
}

}  // namespace
