/*
 * Follows a room through its course: the doors shut, the fight, the reward, and the scripts and
 * objects that play out over time. Each test enters a room, steps the clock and looks at the nodes
 * in its layers, with enemies killed, removed or added at chosen moments. Several checks depend on
 * what happens between two steps, so moving a run or a visit changes what is tested.
 */
#include "level/furnished_room.h"
#include "level/objects/tmx_object.h"
#include "level/scripts/common_states.h"
#include "player/hud/ui_layer.h"

namespace {

using namespace test;
using enum common::objectInfo::TYPE;

struct ZoneProcess : FurnishedRoom {
  static constexpr Vec2 kRewardSpot{500, 100};

  void enterFight(int zombies) {
    enterArenas(
        {{.objects = std::vector(zombies, zombie()), .info = {{.position = kRewardSpot, .name = "item"}}},
         {.coords = kNextDoor}});
  }

  // Finds rewards by place alone: a node of whatever kind within one point of the spot counts.
  static std::vector<Node*> rewards() {
    std::vector<Node*> nodes;
    for (Node* node : zone().getPlayLayer()->getChildren()) {
      if (inRoom(*node).distance(kRewardSpot) < 1) nodes.push_back(node);
    }
    return nodes;
  }
};

TEST_F(ZoneProcess, NobodyMovesUntilTheDoorsAreShut) {
  furnish({object(kZoneClearDoor, kAhead), zombie()});
  // The key is held from the start, so the hero sets off as soon as the room lets him: after 1.4
  // seconds, but before 1.9.
  press(KeyCode::kLeft);
  run(1.4f);
  EXPECT_EQ(inRoom(hero()), kStart);
  EXPECT_TRUE(first(gameNodeTag::ACTOR).isPaused());
  run(0.5f);
  EXPECT_LT(inRoom(hero()).x, kStart.x);
  EXPECT_FALSE(first(gameNodeTag::ACTOR).isPaused());
}

TEST_F(ZoneProcess, TheRoomThawsEvenIfItsEnemiesAreGoneBeforeTheCountBegins) {
  furnish({object(kZoneClearDoor, kAhead), zombie()});
  // The enemy goes before the room has run at all, so the thaw cannot wait for a death.
  first(gameNodeTag::ACTOR).removeFromParent();
  run(kDoorIntroSeconds);
  EXPECT_TRUE(walksThrough());
}

TEST_F(ZoneProcess, AnUnknownScriptIsTheDefaultOne) {
  enterArena({.script = 4242});
  EXPECT_TRUE(walksThrough());
}

TEST_F(ZoneProcess, TheRewardComesAfterTheLastEnemyAndOnlyOnce) {
  enterFight(1);
  killEnemies();
  // The new enemy arrives before the room has had a tick to notice that it was empty, so it must
  // not count as cleared yet.
  Enemy::spawn(kZombie, inWorld(kCorner));
  run(2);
  leaveAndReturn();
  EXPECT_THAT(rewards(), testing::IsEmpty());

  killEnemies();
  run(2);
  EXPECT_EQ(rewards().size(), 1u);

  // The reward is still lying there, so a count of 1 after this second fight means that no other
  // was added.
  leaveAndReturn();
  Enemy::spawn(kZombie, inWorld(kCorner));
  run(0.2f);
  killEnemies();
  run(2);
  EXPECT_EQ(rewards().size(), 1u);
}

TEST_F(ZoneProcess, AnEnemyLeftAsItDiesDoesNotKeepTheRoomFromClearing) {
  enterFight(2);
  killEnemies();
  // The hero leaves without a tick in between, so the deaths have no time to play out.
  leaveAndReturn();
  run(3);
  EXPECT_EQ(rewards().size(), 1u);
}

using ScriptTexts = FurnishedRoom;

TEST_F(ScriptTexts, OneFadesAwayAndTheOtherStays) {
  using namespace AI::ZoneAI_CommonPackage;
  constexpr int kPassing = 71;
  constexpr int kLasting = 72;
  furnish({});
  auto script = std::make_unique<FSM::Engine>(&zone());
  auto* passing = script->root().addState(new EndingScriptViewState, true);
  auto* lasting = script->root().addState(new EndingScriptViewState_ShowOnly);
  passing->tag = kPassing;
  // The two texts are chained: the lasting one starts when the passing one is done, and then the
  // script ends while its label stays.
  passing->addNormalTransition(lasting->index());
  lasting->tag = kLasting;
  lasting->waitTime = 1;
  lasting->addNormalTransition(FSM::kLeave);
  script->onEnter();
  zone().addEngine(std::move(script));

  // Runs the clock before it looks, so the times add up from call to call; -1 stands for a hidden
  // label.
  const auto opacityAfter = [&](float seconds, int tag) {
    run(seconds);
    const Node* label = Play::getUILayer()->getChildByTag(tag);
    return label->isVisible() ? label->getOpacity() : -1;
  };
  // The looks come at 0.5, 2.9, 4 and 5.5 seconds: half faded in, full, half faded out, hidden.
  EXPECT_NEAR(opacityAfter(0.5f, kPassing), 127, 10);
  EXPECT_EQ(opacityAfter(2.4f, kPassing), 255);
  EXPECT_NEAR(opacityAfter(1.1f, kPassing), 127, 10);
  EXPECT_EQ(opacityAfter(1.5f, kPassing), -1);
  EXPECT_EQ(opacityAfter(0, kLasting), 0);
  EXPECT_EQ(opacityAfter(5, kLasting), 255);
}

using TmxObjects = FurnishedRoom;

TEST_F(TmxObjects, OneWithTheBehaviourBlowsUpOverFourSeconds) {
  // The two rows share a map and differ in the ai entry, which is what decides whether DIE blows
  // the object up.
  files.assets[common::tmxObjectInfo::kPath] = R"([
    {"idx": 1, "ai": "[1]", "rsc": "{\"tmx\": \"arena/1.tmx\"}"}, {"idx": 2, "rsc": "{\"tmx\": \"arena/1.tmx\"}"}])";
  // The table is emptied first, so that these rows replace the ones loaded before.
  common::tmxObjectInfoTable::clear();
  common::tmxObjectInfoTable::load();
  furnish({placed(PlacedType::kTmxObject, 1, kAhead, {{"alias", "bridge"}}),
           placed(PlacedType::kTmxObject, 2, kAhead, {{"alias", "rubble"}})});
  const auto named = [](const char* name) {
    return static_cast<zald::TmxObject*>(zone().getBottomLayer()->getChildByName(name));
  };

  named("bridge")->send(Message::DIE);
  named("rubble")->send(Message::DIE);
  run(3.9f);
  EXPECT_TRUE(named("bridge"));
  EXPECT_GT(tagged(gameNodeTag::EFFECT).size(), 3u);
  run(0.2f);
  // 3.9 + 0.2 = 4.1 seconds, just past the end of the explosion.
  EXPECT_FALSE(named("bridge"));
  EXPECT_TRUE(named("rubble"));
  EXPECT_EQ(audio.count("dieBoss01"), 1);
}

}  // namespace
