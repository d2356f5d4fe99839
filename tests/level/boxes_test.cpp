/*
 * Plays through breakables, chests, coffers, torches, money bags and scenery in a furnished room.
 * A test puts objects into the room, lets the hero walk, strike or carry a key, and then looks at
 * what dropped and what is left. Most tests also leave the room and return, since an object's
 * state has to last between visits. Where the stock records don't fit, a test writes its own.
 */
#include <iomanip>
#include <set>

#include "framework/effect.h"
#include "level/furnished_room.h"

namespace {

using namespace test;
using enum common::objectInfo::TYPE;
namespace ani = zald::ani;

struct Boxes : FurnishedRoom {
  static constexpr int kOwnRecord = 77;

  // Finds a stock record by its drop grade, so the tests depend on no record number.
  static int withGrade(ObjectType type, int grade) {
    return recordOf(type, [=](const auto& info) { return info.data["dropGrade"].asInt() == grade; });
  }

  // Makes kOwnRecord the only object record.
  void defineRecord(ObjectType type, const std::string& data) {
    // The areas and the data are JSON texts inside JSON strings, so their quotes have to be
    // escaped, which std::quoted does.
    const auto area = std::quoted(R"({"width": 24, "height": 24})");
    std::ostringstream table;
    table << R"([{"idx": )" << kOwnRecord << R"(, "type": )" << static_cast<int>(type) << R"(, "bodyArea": )"
          << area << R"(, "hitArea": )" << area << R"(, "data": )" << std::quoted(data) << R"(, "rsc": )"
          << std::quoted(R"({"base": "pot_whole.png"})") << "}]";
    files.assets[common::objectInfo::kPath] = table.str();
    // From here on the stock records can't be looked up, so anything needed from them must be read
    // before.
    common::objectInfoTable::clear();
    common::objectInfoTable::load();
  }

  // Everything that has been dropped, whether or not the hero has picked it up since.
  std::vector<int> dropsOf(const std::function<void()>& action) {
    // Holding references keeps picked-up items alive. Otherwise a new item could get the address
    // of a freed one and be taken for one already seen.
    std::set<RefPtr<Node>> seen;
    std::vector<int> idxs;
    // Looks once a tick, so items lying there before the action are counted too. An item must last
    // until the next look to be noticed.
    region().schedule("watch", 0, [&](float) {
      for (zaldNode* item : tagged(gameNodeTag::ITEM)) {
        if (seen.insert(item).second) idxs.push_back(static_cast<zald::Item*>(item)->getItemInfo()->idx);
      }
    });
    action();
    // The callback refers to local variables and must not outlive this call.
    region().unschedule("watch");
    return idxs;
  }

  // A flame is a child node of the object's view.
  static bool burns() { return !find()->getView()->getChildren().empty(); }
};

TEST_F(Boxes, ABreakableDropsItsListAndTheMapsItemIfItsRollPasses) {
  // The record's own list comes first and the map's item, 201, second. A passing grade lets 201
  // drop; a dropRate of -1 or a missing dropGrade holds it back. The box with 3 hp also falls to
  // one call of strike.
  const struct {
    ObjectType type;
    const char* data;
    std::vector<int> drops;
  } kCases[] = {
      {kDestructible, R"({"hp": 1, "dropGrade": 10, "item": [[102, 0]]})", {102, 201}},
      {kDestructibleBox, R"({"hp": 3, "dropGrade": 7})", {201}},
      {kDestructibleBox, R"({"hp": 1, "dropGrade": 1, "dropRate": -1})", {}},
      {kDestructibleBox, R"({"hp": 1})", {}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.data);
    defineRecord(each.type, each.data);
    furnish({object(kOwnRecord, kAhead, {{"item", "201"}})});
    EXPECT_FALSE(walksThrough());
    EXPECT_EQ(dropsOf([&] { strike(); }), each.drops);
    // A broken object must not come back on the next visit.
    leaveAndReturn();
    EXPECT_FALSE(find());
  }
}

TEST_F(Boxes, APotGoesInTheTickThatItSpills) {
  furnish({object(kDestructible, kAhead)});
  // The reference keeps the pot valid after it has left the room, so that isDead can still be
  // asked.
  const RefPtr<zald::Object> pot = find();
  pot->onDamage(&hero());
  tick();
  EXPECT_FALSE(pot->isDead());
  tick();
  EXPECT_TRUE(pot->isDead());
}

TEST_F(Boxes, APotHitAsTheHeroLeavesBreaksWhenHeReturns) {
  furnish({object(kDestructible, kAhead)});
  // No tick passes between the hit and the leaving, so the break is still pending when the room is
  // left.
  find()->onDamage(&hero());
  leaveAndReturn();
  EXPECT_FALSE(find());
}

TEST_F(Boxes, AChestOpensAtATouchButNotAtAHit) {
  furnish({object(ObjectIdx::kWoodChest, kAhead)});
  find()->onDamage(&hero());
  leaveAndReturn();
  ASSERT_TRUE(find());

  // The chest is gone once opened, yet its items and last position are needed for the checks.
  const RefPtr<zald::Object> chest = find();
  press(KeyCode::kUp);
  EXPECT_EQ(dropsOf([&] { run(1.5f); }), chest->getItems());
  // The chest has also moved up by more than 20 from where it was placed.
  EXPECT_GT(inRoom(*chest).y, kAhead.y + 20);
  EXPECT_FALSE(find());
}

TEST_F(Boxes, AGoldChestTakesAKey) {
  furnish({object(ObjectIdx::kGoldChest, kAhead)});
  EXPECT_FALSE(walksThrough());
  // The first walk left the hero at the chest without a key, so he sets out again with one.
  moveHeroTo(kStart);
  giveKey();
  press(KeyCode::kUp);
  ASSERT_TRUE(runUntil([] { return !find(); }));
  EXPECT_EQ(Inventory::getKeys(), 0);
}

TEST_F(Boxes, ACursedChestHoldsOneMonsterOrThreeOrElseItsItem) {
  std::set<int> packs;
  // The content is rolled anew each time. Twenty chests must show both one monster and three,
  // while a chest with no monster may or may not turn up.
  for (int i = 0; i < 20; ++i) {
    furnish({object(withGrade(kTouchBox, 6), kAhead)});
    press(KeyCode::kUp);
    const auto drops = dropsOf([&] { runUntil([] { return !find(); }); });
    release(KeyCode::kUp);
    // Items and monsters exclude each other.
    EXPECT_TRUE(drops.empty() || enemies() == 0);
    packs.insert(enemies());
  }
  EXPECT_THAT(packs, testing::AllOf(testing::IsSupersetOf({1, 3}), testing::IsSubsetOf({0, 1, 3})));
}

TEST_F(Boxes, ACofferOpensOnceAndStays) {
  furnish({object(withGrade(kIndestructibleBox, 3), kAhead)});
  EXPECT_EQ(dropsOf([&] { strike(); }), find()->getItems());

  leaveAndReturn();
  const size_t lying = tagged(gameNodeTag::ITEM).size();
  EXPECT_TRUE(rests(ani::kIdle));
  // The watch starts with nothing seen and reports the items still lying there, so an equal count
  // means that the second strike added none.
  EXPECT_EQ(dropsOf([&] { strike(); }).size(), lying);
  EXPECT_FALSE(walksThrough());
}

TEST_F(Boxes, ALockedTorchIgnoresHitsUntilTheHeroHasAKey) {
  // Has to be read before the table is replaced by the test's own record.
  const int flame = common::objectInfoTable::get(recordOf(kTorchBox))->data["custom"]["effect"].asInt();
  defineRecord(kTorchBox, R"({"hp": 1, "type": 2, "custom": {"effect": )" + std::to_string(flame) + "}}");
  furnish({object(kOwnRecord, kAhead)});
  strike();
  leaveAndReturn();
  EXPECT_TRUE(burns());

  giveKey();
  // The second key shows that a torch already put out takes no other.
  giveKey();
  strike();
  EXPECT_FALSE(burns());
  leaveAndReturn();
  strike();
  EXPECT_FALSE(burns());
  EXPECT_EQ(Inventory::getKeys(), 1);
}

TEST_F(Boxes, AMoneyBagPaysTenCoinsOverAnyNumberOfVisits) {
  furnish({object(kCoinBox, kAhead)});
  const auto coins = dropsOf([&] {
    for (int i = 0; i < 4; ++i) strike();
    leaveAndReturn();
    EXPECT_TRUE(find());
    // Twelve strikes in all, two more than there are coins, so the count must carry over from the
    // first visit and stop at ten.
    for (int i = 0; i < 8; ++i) strike();
  });
  EXPECT_THAT(coins, testing::AllOf(testing::SizeIs(10), testing::Each(testing::AnyOf(101, 102, 103))));
  EXPECT_FALSE(find());
}

using Scenery = Boxes;

TEST_F(Scenery, BlocksStopTheHeroAndMoveOnEveryVisit) {
  for (const ObjectType type : {kStaticBlock, kAnimatedBlock}) {
    furnish({object(type, kAhead)});
    leaveAndReturn();
    EXPECT_FALSE(walksThrough());
    EXPECT_EQ(find()->isRunAni(ani::kIdle), type == kAnimatedBlock);
  }
}

TEST_F(Scenery, ABombTurnsSolidAndWaitsInItsRoomForTheHero) {
  furnish({object(kBomb, kAhead)});
  EXPECT_FALSE(find()->isActiveB2Body());
  run(1);
  EXPECT_TRUE(find()->isActiveB2Body());

  goTo(kNextDoor);
  // Longer than the 3.2 seconds allowed below, so a fuse that went on burning in the hero's
  // absence would have removed the bomb.
  run(4);
  goTo(kHere);
  ASSERT_TRUE(find());
  EXPECT_TRUE(find()->isActiveB2Body());
  EXPECT_TRUE(runUntil([] { return !find(); }, 3.2f));
}

TEST_F(Scenery, AWallTorchBurnsOnEveryVisitAndNeedsNoFlame) {
  furnish({object(kEffectDecoration, kAhead)});
  leaveAndReturn();
  ASSERT_TRUE(burns());
  EXPECT_TRUE(zald::animationOf(find()->getView()->getChildren()[0])->isRunAni(ani::kIdle));

  // A record without an effect must simply give no flame.
  defineRecord(kEffectDecoration, "{}");
  furnish({object(kOwnRecord, kAhead)});
  EXPECT_FALSE(burns());
}

TEST_F(Scenery, AGuideWaitsAndThenPulses) {
  furnish({object(kGuideDecoration, kAhead, {{"data", R"({"start": 2, "rot": 90})"}})});
  EXPECT_EQ(find()->getRotation(), 90);
  for (int visit = 0; visit < 2; ++visit) {
    // Each wait begins where the last one ended. With a start of 2 nothing shows for 1.8 seconds,
    // full opacity comes within the next 1.2, and then it fades out and begins again. The second
    // visit must wait from the beginning.
    EXPECT_FALSE(runUntil([] { return find()->getOpacity() > 0; }, 1.8f));
    EXPECT_TRUE(runUntil([] { return find()->getOpacity() == 255; }, 1.2f));
    EXPECT_TRUE(runUntil([] { return find()->getOpacity() == 0; }, 0.7f));
    EXPECT_TRUE(runUntil([] { return find()->getOpacity() > 0; }, 0.4f));
    leaveAndReturn();
  }
}

}  // namespace

// Every box of the game, met from each side: a chest opens as the hero walks into it and the others at a
// swing, whatever their body and hit areas.
TEST_F(Boxes, EveryBoxOpensFromEachSide) {
  const struct {
    KeyCode toward;
    Vec2 from;
  } kSides[] = {{KeyCode::kUp, {0, -70}},
                {KeyCode::kDown, {0, 70}},
                {KeyCode::kRight, {-70, 0}},
                {KeyCode::kLeft, {70, 0}}};
  for (const auto& [idx, info] : common::objectInfoTable::all()) {
    const bool opensAtATouch = info->type == kTouchBox;
    if (!opensAtATouch && info->type != kDestructible && info->type != kDestructibleBox &&
        info->type != kIndestructibleBox && info->type != kCoinBox && info->type != kTorchBox)
      continue;
    for (const auto& side : kSides) {
      SCOPED_TRACE(info->animation.base + " met from " + std::to_string(int(side.from.x)) + ", " +
                   std::to_string(int(side.from.y)));
      furnish({object(idx, kAhead)});
      giveKey();
      // Coffers and torches remain after opening, so their resting pose has to tell instead of
      // their absence.
      const bool stays = info->type == kIndestructibleBox || info->type == kTorchBox;
      const auto opened = [&] {
        return !find() || !tagged(gameNodeTag::ITEM).empty() || (stays && rests(ani::kIdle));
      };
      moveHeroTo(kAhead + side.from);
      press(side.toward);
      if (opensAtATouch) {
        EXPECT_TRUE(runUntil(opened, 1.5f));
        release(side.toward);
        continue;
      }
      // A money bag has no body to stop him.
      runUntil([] { return inRoom(hero()).distance(kAhead) < 30; }, 1.5f);
      release(side.toward);
      // Walking up to the box must not open it; only the swing may.
      EXPECT_FALSE(opened());
      tap(KeyCode::kSpace);
      EXPECT_TRUE(runUntil(opened, 1));
    }
  }
}
