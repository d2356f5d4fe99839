/*
 * Checks a region as a whole: loading it from its files, stepping its physics, drawing order, and
 * moving between its zones. The tests write small arenas into the in-memory assets, some with one
 * piece of text changed, and enter them. Crates stand in for game objects where bodies and
 * contacts matter. Zone changes are mostly requested directly, and one test walks through a gate.
 */
#include <gmock/gmock.h>

#include "framework/body_builder.h"
#include "framework/effect.h"
#include "level/game_camera.h"
#include "player/items/inventory.h"
#include "support/played_game.h"
#include "support/test_input.h"

using test::Arena;
using test::placed;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kZombie = 901;
constexpr int kGateUp = 11;
constexpr int kGateDown = 12;

// Keeps the nodes it is touching at the moment, in order of contact, and lets a test set its
// height for the drawing order.
struct Crate : zaldB2Node {
  void contactBegin(Node* other) override { touching.push_back(other); }
  void contactEnd(Node* other) override { std::erase(touching, other); }
  float getOffsetZ() const override { return offsetZ; }

  std::vector<Node*> touching;
  float offsetZ = 0;
};

struct Regions : testing::Test, test::PlayedGame {
  static Crate& addCrate(Vec2 position) {
    auto* crate = makeNode<Crate>();
    crate->setPosition(inWorld(position));
    // Crates share a filter of their own, so they meet each other. As sensors they report contacts
    // without pushing one another away.
    zald::BodyBuilder(*crate).circle({}, 8,
                                     {.filter = {FilterBit::kFlyer, FilterBit::kFlyer}, .sensor = true});
    Play::addChildToPlayZone(crate);
    return *crate;
  }

  // Changes the first match only. The text must contain it, otherwise replace throws out_of_range.
  void replaceIn(const std::string& path, const std::string& from, const std::string& to) {
    std::string& text = *files.assets.at(path);
    text.replace(text.find(from), from.size(), to);
  }

  static Vec2 heroOnScreen() { return hero().getParent()->convertToWorldSpace(hero().getPosition()); }
};

TEST_F(Regions, TheFileSetsUpTheZonesTheHeroAndTheCamera) {
  // Two of the three zones claim (3, 4), and just one of them is kept, which leaves two zones.
  const std::string path = test::writeArena(files, {{.coords = {3, 4}}, {.coords = {3, 4}}, {}},
                                            R"("id": 200, "reinforceMax": 4, "alias": 7,)");
  replaceIn(path, R"("map")", R"("bgcolor": [300, 20], "map")");
  enterRegion(path);

  EXPECT_EQ(region().getRegionIdx(), 200);
  EXPECT_EQ(region().getZones().size(), 2u);
  EXPECT_EQ(region().blackboard[Key::kRegionAlias].getIntValue(), 7);
  EXPECT_EQ(Play::getReinforceMax(), 4);
  // Colour parts wrap at 256, so 300 becomes 44, and the part left out becomes 0.
  EXPECT_EQ(zone().getBackgroundColor(), (Color{44, 20, 0}));
  // Zones lie 20000 points apart: 3 * 20000 + 320 and 4 * 20000 + 240.
  EXPECT_EQ(hero().getPosition(), (Vec2{60320, 80240}));
  EXPECT_EQ(heroOnScreen(), (Vec2{256, 192}));
  EXPECT_TRUE(Play::getUILayer());
}

TEST(BrokenRegions, AnIncompleteFileOrMapIsNamedInTheLogAndLeavesNoPlayBehind) {
  const std::string kRegion = "arena/region.json";
  // Each entry spoils one spot in files that are otherwise complete. Those in 1.tmx hit a room the
  // hero does not start in, so its map has to be sound too.
  const std::tuple<std::string, std::string, std::string> damages[] = {
      {kRegion, "]}", ""},
      {kRegion, R"("id": 0)", R"("id": "0")"},
      {kRegion, "start", "begin"},
      {kRegion, R"("x": 10)", R"("x": 2)"},
      {kRegion, "reinforceMax", "other"},
      {kRegion, "monterHPRate", "other"},
      {kRegion, "regions", "other"},
      {kRegion, R"("map")", R"("other")"},
      {"arena/0.tmx", "'start'", "'other'"},
      {"arena/1.tmx", "</map>", ""},
      {"arena/1.tmx", "'grid'", "'other'"},
      {"arena/1.tmx", "'top'", "'other'"},
      {"arena/1.tmx", "'objects'", "'other'"},
      {"arena/1.tmx", "'info'", "'other'"},
  };
  for (const auto& [path, from, to] : damages) {
    // A new game per case keeps the logs apart, since exactly one line is expected, and it must
    // name the spoilt file.
    test::PlayedGame game;
    test::writeArena(game.files,
                     {{.objects = {placed(PlacedType::kEnemy, kZombie, {50, 50})}}, {.coords = {1, 1}}});
    std::string& text = *game.files.assets.at(path);
    text.replace(text.find(from), from.size(), to);

    EXPECT_FALSE(Region::create(kRegion)) << from;
    EXPECT_THAT(game.log.lines, ElementsAre(HasSubstr(path))) << from;
    EXPECT_FALSE(Play::getB2World());
  }
}

TEST_F(Regions, NodesFollowTheirBodiesAndTheLowerIsInFront) {
  enterArena();
  Crate& moving = addCrate({100, 100});
  Crate& still = addCrate({200, 150});
  Crate& fixed = addCrate({300, 100});
  moving.setLinearVelocity({0, 100});
  fixed.setLinearVelocity({0, 100});
  // Its body moves off like that of the first crate, but the node stays where it was put.
  fixed.followBody = false;
  EXPECT_GT(moving.getZOrder(), still.getZOrder());

  run(1);
  // Now at about 210, the crate is above the still one at 150 and goes behind it. The offset of 70
  // set below counts as if it stood at 140, which brings it back in front.
  EXPECT_NEAR(inRoom(moving).y, 210, 1);
  EXPECT_EQ(inRoom(fixed).y, 100);
  EXPECT_LT(moving.getZOrder(), still.getZOrder());
  moving.offsetZ = 70;
  tick();
  EXPECT_GT(moving.getZOrder(), still.getZOrder());
}

TEST_F(Regions, BothNodesHearOfAContact) {
  enterArena();
  Crate& first = addCrate({100, 100});
  // Ten points apart with a radius of 8 each, the two circles overlap from the start.
  Crate& second = addCrate({110, 100});
  tick(2);
  EXPECT_THAT(first.touching, ElementsAre(&second));
  EXPECT_THAT(second.touching, ElementsAre(&first));
  second.setLinearVelocity({100, 0});
  run(0.5f);
  EXPECT_TRUE(first.touching.empty() && second.touching.empty());
}

TEST_F(Regions, ForcesDoNotPileUpWhilePhysicsStands) {
  enterArena();
  Crate& crate = addCrate({100, 100});
  region().physicsRunning = false;
  for (int i = 0; i < 60; ++i) {
    // Sixty pushes while the world stands still. If they were stored up, the crate would shoot off
    // once physics resumes; it must not move at all.
    crate.steer({50, 0}, kMoverGain, test::kTick);
    tick();
  }
  region().physicsRunning = true;
  run(1);
  EXPECT_EQ(inRoom(crate), (Vec2{100, 100}));
}

TEST_F(Regions, WalkingThroughAGateSetsTheHeroDownInFrontOfItsTwin) {
  const auto gate = [](int record, Vec2 at) {
    return placed(PlacedType::kGate, 0, at, {{"tableidx", std::to_string(record)}});
  };
  // Neither gate names a target room: the upward one leads from (10, 10) to the neighbour at (10,
  // 11).
  enterArenas({{.objects = {gate(kGateUp, {320, 320})}},
               {.coords = {10, 11}, .objects = {gate(kGateDown, {100, 40})}}});
  test::press(KeyCode::kUp);
  ASSERT_TRUE(runUntil([] { return zone().getCoords().y == 11; }));

  const Rect& body = hero().getInfo().bodyRect;
  // He stands above the twin, 35 points plus the top edge of his body rectangle away from it.
  EXPECT_EQ(inRoom(hero()), (Vec2{100, 40 + 35 + body.maxY()}));
  EXPECT_TRUE((Rect{{}, {512, 384}}).contains(heroOnScreen())) << "the very first frame shows the new room";
}

TEST_F(Regions, ALeftZoneKeepsItsThingsButNotItsEffectsOrItsDead) {
  enterArenas({{}, {.coords = {1, 1}, .start = {.position = {64, 96}, .name = "start"}}});
  // These references keep the nodes alive after the zone lets go of them, so they can still be
  // asked below.
  const RefPtr<Node> kept = &addCrate({100, 100});
  const RefPtr<Crate> dead = &addCrate({200, 100});
  const RefPtr<Node> effect = zald::Effect::create(inWorld({}), EffectId::kStairsDown);
  Play::addChildToPlayLayer(effect, common::playLayerIdx::kTop);
  dead->dead();

  region().requestMoveNextZone({1, 1}, 77);
  EXPECT_EQ(inRoom(hero()), (Vec2{64, 96})) << "an unknown gate is the start point";
  // Things that are kept stop with their zone and run again when it comes back.
  EXPECT_FALSE(kept->isRunning());
  region().requestMoveNextZone({10, 10}, Zone::kStartPoint);
  EXPECT_TRUE(kept->isRunning());
  EXPECT_FALSE(dead->getParent() || effect->getParent());
}

TEST_F(Regions, TheHeroStaysWhenThereIsNoSuchZone) {
  enterArena();
  region().requestMoveNextZone({5, 5}, 0);
  EXPECT_TRUE(zone().isRunning() && hero().isRunning());
}

TEST_F(Regions, AZonesOwnMusicComesBeforeTheRegions) {
  using common::zaldSound;
  enterArenas({{}, {.coords = {1, 1}}, {.coords = {2, 2}, .bgm = Music::kBattle}}, R"("bgm": 100,)");
  region().requestMoveNextZone({1, 1}, Zone::kStartPoint);
  // Neither of the first two rooms has music of its own, so the region's goes on playing and is
  // not started a second time.
  EXPECT_EQ(audio.count("bgm"), 1);
  region().requestMoveNextZone({2, 2}, Zone::kStartPoint);
  EXPECT_EQ(zaldSound::getLastBgmID(), Music::kBattle);

  // With the region's music set to stop, a room without its own falls silent, and no sound from
  // the battle room may live on.
  region().regionBGM = Music::kStop;
  region().requestMoveNextZone({1, 1}, Zone::kStartPoint);
  EXPECT_EQ(std::ranges::count(audio.sounds, true, &test::RecordedAudio::Sound::alive), 0);
}

TEST_F(Regions, TheStartPointTurnsAndHidesTheHeroAndADriftingFloorIsHandedToHim) {
  enterArenas({{.start = {0, {64, 64}, {{"dir", "2"}, {"playerVisible", "false"}}, "start"},
                .mapProperties = {{"type", "1"}, {"mapspeedY", "-30"}}},
               {.coords = {1, 1}}});
  EXPECT_EQ(hero().getEngine(playerNode::kControllerId)->blackboard()[Key::kMoveDir].getIntValue(), 2);
  EXPECT_FALSE(hero().isVisible());
  EXPECT_EQ(hero().getDefaultTranslate(), (Vec2{0, -30}));
  region().requestMoveNextZone({1, 1}, Zone::kStartPoint);
  // The second room has no drift, so the one from the first must not stay with the hero.
  EXPECT_EQ(hero().getDefaultTranslate(), Vec2{});
}

}  // namespace
