/*
 * Furnishes a room with switches, shop spots or spawners, sets them off and checks what they do at
 * once and what is remembered when the hero comes back. They are set off by walking the hero
 * across them or by sending TRIGGER directly. Leaving and returning starts a new visit, while
 * saved flags, gems and aliased switches keep their state, so the order of crossings and visits is
 * part of each check.
 */
#include "level/furnished_room.h"
#include "platform/label.h"
#include "player/hud/weapon_icon.h"
#include "save/game_flags.h"

namespace {

using namespace test;
using enum common::objectInfo::TYPE;
using zald::GameFlags;
namespace ani = zald::ani;

constexpr char kFired[] = "IMPACT";

using Triggers = FurnishedRoom;

TEST_F(Triggers, OnlyASwitchWithAnAliasRemembersThatItFired) {
  for (const ObjectType type : {kRegionFlagTrigger, kSendEventTrigger}) {
    for (const std::string alias : {"it", ""}) {
      furnish({object(type, kAhead, {{"alias", alias}})});
      // Forgets the sounds of the pass before, so the counts below belong to this switch alone.
      audio.sounds.clear();
      walksThrough();
      walksThrough();
      EXPECT_EQ(audio.count(kFired), 1);

      leaveAndReturn();
      walksThrough();
      // The count runs on from the first visit: 1 means that the switch stayed quiet on the second
      // visit, 2 that it fired again.
      EXPECT_EQ(audio.count(kFired), alias.empty() ? 2 : 1);
    }
  }
}

TEST_F(Triggers, ARegionSwitchStopsOnceFiredWhileASendingSwitchStaysFired) {
  for (const auto& [type, staysFired] : {std::pair(kRegionFlagTrigger, false), {kSendEventTrigger, true}}) {
    furnish({object(type, kAhead)});
    walksThrough();
    tick(2);
    // A state machine without a current child has finished; one that still has a child is resting
    // in its fired state.
    EXPECT_EQ(find()->getEngine(0)->root().currentChild() != nullptr, staysFired);
  }
}

TEST_F(Triggers, ALampShowsTheFlagAsItWasWhenTheHeroEntered) {
  // find() has to give the lamp here, not the switch, because the checks below look at its
  // animation.
  furnish({object(kFlagViewer, kCorner), object(kRegionFlagTrigger, kAhead)});
  walksThrough();
  EXPECT_TRUE(rests(ani::kSleep));
  leaveAndReturn();
  EXPECT_TRUE(rests(ani::kWakeup));
}

struct Shop : FurnishedRoom {
  void open(const std::string& item = R"({"idx": 2, "price": 3})") {
    // flagIdx 30 is the flag that isSold reads, so the two numbers have to change together.
    furnish({object(kShopSpot, kAhead, {{"data", R"({"flagType": 2, "flagIdx": 30})"}, {"item", item}})});
  }

  static bool isSold() { return GameFlags::get(GameFlags::eProgressType::kPurchase, 30); }

  // Matches by dynamic type among the direct children of the play layer and skips hidden nodes, so
  // a label that is merely hidden counts as gone.
  template <class T>
  static std::vector<T*> shown() {
    std::vector<T*> nodes;
    for (Node* node : zone().getPlayLayer()->getChildren()) {
      if (auto* wanted = dynamic_cast<T*>(node); wanted && node->isVisible()) nodes.push_back(wanted);
    }
    return nodes;
  }
  static zald::UI::weaponIcon& icon() { return *shown<zald::UI::weaponIcon>().at(0); }
  static float iconLift() { return icon().getViewPositionY() - icon().getViewSize().height / 2; }
};

TEST_F(Shop, SellsOnceToAHeroWithEnoughGems) {
  open();
  // 2 gems are short of the price of 3, so this crossing must not sell.
  Inventory::equipGem(2);
  walksThrough();
  EXPECT_FALSE(isSold());
  EXPECT_EQ(icon().getView()->getColor(), kBlack);
  EXPECT_EQ(shown<Label>().at(0)->getString(), "A3");

  // 2 + 5 = 7 gems now cover the price, and 7 - 3 leaves the 4 expected below.
  Inventory::equipGem(5);
  walksThrough();
  run(1);
  const auto expectSold = [&] {
    EXPECT_TRUE(isSold());
    EXPECT_EQ(Inventory::getGemAmount(), 4);
    EXPECT_EQ(shown<zald::UI::weaponIcon>().size(), 1u);
    EXPECT_EQ(icon().getView()->getColor(), kWhite);
    EXPECT_FLOAT_EQ(iconLift(), 6);
    EXPECT_THAT(shown<Label>(), testing::IsEmpty());
  };
  expectSold();

  leaveAndReturn();
  walksThrough();
  expectSold();

  // Even a newly furnished room shows the spot as sold, since the purchase is kept in the game
  // flags and not in the room.
  open();
  walksThrough();
  expectSold();
}

TEST_F(Shop, APurchaseThatFailsClosesTheSpotUntilTheRegionIsLeft) {
  open(R"({"idx": 987654, "price": 3})");
  Inventory::equipGem(3);
  // Contact begins with 3 gems, but one is spent before the next tick, so 2 are left against a
  // price of 3 when the ticks run.
  find()->contactBegin(&hero());
  Inventory::spendGem(1);
  tick(2);
  EXPECT_FALSE(isSold());

  // Back to 3 gems, enough for the price again; the amount must still be 3 at the end, as nothing
  // was sold.
  Inventory::equipGem(1);
  leaveAndReturn();
  walksThrough();
  EXPECT_FALSE(isSold());
  EXPECT_EQ(Inventory::getGemAmount(), 3);
}

using Spawners = FurnishedRoom;

TEST_F(Spawners, AMonsterComesOnTheFirstTriggerOfEachVisitAndShutsTheRoom) {
  furnish({object(kTriggeredMonsterSpawner, kCorner, {{"data", "[0, [901]]"}}), floorSwitch(kBehind),
           object(kZoneClearDoor, kAhead, {{"alias", "door"}})});
  walksThrough(kBehind);
  // A second trigger in the same visit; the count of 1 below shows that it adds no monster.
  find()->send(Message::TRIGGER);
  run(kDoorIntroSeconds);
  EXPECT_EQ(enemies(), 1);
  EXPECT_FALSE(walksThrough());

  killEnemies();
  run(3);
  EXPECT_TRUE(walksThrough());

  leaveAndReturn();
  EXPECT_EQ(enemies(), 0);
  find()->send(Message::TRIGGER);
  tick(2);
  EXPECT_EQ(enemies(), 1);
}

TEST_F(Spawners, ANestStopsWhenTriggeredAndGoesOnNextVisit) {
  furnish(
      {object(kDelayedMonsterSpawner, kCorner, {{"data", R"({"delay": 1.5, "mon": [901, 0, 901, 901]})"}})});
  // The first monster is due at 1.5 seconds: none at 1.3, one at 1.6.
  run(1.3f);
  EXPECT_EQ(enemies(), 0);
  run(0.3f);
  EXPECT_EQ(enemies(), 1);
  find()->send(Message::TRIGGER);
  run(3);
  EXPECT_EQ(enemies(), 1);

  // A teleport pauses the spawners of the room it leaves.
  region().send(Message::MOVE_ZONE, zald::makeValueVector(11, 10, Zone::kStartPoint));
  run(2);
  goTo(kHere);
  // Five seconds have room for three delays of 1.5, enough to bring the count to 3.
  run(5);
  EXPECT_EQ(enemies(), 3);
}

TEST_F(Spawners, AnObjectComesOnceAfterEnoughTriggers) {
  furnish({object(kTriggeredObjectSpawner, kCorner, {{"data", "[0, [1003]]"}, {"count", "2"}}),
           floorSwitch(kBehind, "a"), floorSwitch(kAhead, "b")});
  const size_t before = tagged(gameNodeTag::OBJECT).size();
  walksThrough(kBehind);
  EXPECT_EQ(tagged(gameNodeTag::OBJECT).size(), before);
  walksThrough(kAhead);
  EXPECT_EQ(tagged(gameNodeTag::OBJECT).size(), before + 1);

  // The total stays at one more than before: the spawned object is still there, and another
  // trigger adds none.
  leaveAndReturn();
  find()->send(Message::TRIGGER);
  tick(3);
  EXPECT_EQ(tagged(gameNodeTag::OBJECT).size(), before + 1);
}

TEST_F(Spawners, BadDataSpawnsNothingAndLeavesTheRoomAlone) {
  // Two spawners take a list of 0 and a list of ids, the delayed one an object whose mon is a
  // list. The entries break these shapes or name an id that cannot be spawned.
  for (const char* data :
       {"", "[0, []]", "[1, [901]]", "[0, [901], 0]", "[0, [987654]]", R"({"mon": 901})"}) {
    for (const ObjectType type :
         {kTriggeredMonsterSpawner, kDelayedMonsterSpawner, kTriggeredObjectSpawner}) {
      furnish({object(type, kCorner, {{"data", data}})});
      const size_t before = zone().getPlayLayer()->getChildren().size();
      find()->send(Message::TRIGGER);
      // Physics is watched for 0.2 seconds, because a spawner that fails must not leave the room
      // frozen either.
      EXPECT_FALSE(runUntil([] { return !region().physicsRunning; }, 0.2f)) << data;
      EXPECT_EQ(zone().getPlayLayer()->getChildren().size(), before) << data;
    }
  }
}

}  // namespace
