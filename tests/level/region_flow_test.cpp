/*
 * Follows a hero out of a region: by direct requests, through warps, and through gates to another
 * room. RegionFlow puts small arenas with ids of their own at the paths of the next region and the
 * lobby, so the id found on arrival tells which one was loaded. Its tests send a request or walk
 * into a warp, wait for the region to stop and then look at the new region or scene. Gates stays
 * within one region and works with the two rooms of FurnishedRoom.
 */
#include "level/region_flow.h"

#include <iomanip>

#include "level/furnished_room.h"
#include "level/objects/tmx_object.h"
#include "level/objects/warp.h"
#include "platform/label.h"
#include "player/hud/clear_result_viewer.h"
#include "player/hud/ui_layer.h"
#include "save/game_flags.h"
#include "scenes/result_scene.h"
#include "scenes/setting_scene.h"
#include "scenes/title_scene.h"
#include "tables/region_info.h"

namespace {

using namespace test;
using common::RegionInfo;
using zald::makeValueVector;

// The first direct child of that type, or null. Grandchildren are not searched.
template <class T>
const T* childOf(const Node& parent) {
  for (const Node* child : parent.getChildren()) {
    if (const auto* found = dynamic_cast<const T*>(child)) return found;
  }
  return nullptr;
}

struct RegionFlow : FurnishedRoom {
  static constexpr int kNext = common::RegionIdx::kCastleDungeon;
  static constexpr int kLobby = 7;

  // Both files must be in place before a test departs, as they are read on arrival.
  RegionFlow() {
    standIn(RegionInfo::getRegionPath(kNext), kNext);
    standIn(RegionInfo::getLobbyPath(), kLobby);
  }

  // The stand-ins share the first room of whatever the test furnishes.
  void standIn(const std::string& path, int regionIdx) {
    files.assets[path] = files.assets[writeArena(files, {{}}, R"("id": )" + std::to_string(regionIdx) + ',')];
  }

  struct Departure {
    float seconds = 0;
    bool flashed = false;
  };

  // Adds up a tick for each frame in which the region still runs. It counts as a flash if an
  // object on the UI layer was fully opaque in at least one frame. The running check comes first,
  // so the UI layer is not asked for once the region has stopped.
  Departure waitForDeparture() {
    Departure departure;
    runUntil([&] {
      if (!Region::running()) return true;
      departure.seconds += kTick;
      for (Node* node : Play::getUILayer()->getChildren())
        departure.flashed |= dynamic_cast<zald::Object*>(node) && node->getOpacity() == 255;
      return false;
    });
    return departure;
  }

  int arrivalRegion() { return runUntil(Region::running) ? region().getRegionIdx() : -1; }

  // Behaviour and move type must both fit, and the warp is placed 60 points above the hero's
  // start. It throws if the table has no such record.
  static Placed warp(Warp::Kind kind, RegionMoveType moveType) {
    for (const auto& [idx, info] : common::warpInfoTable::all()) {
      if (Warp::Kind{info->behaviourId} == kind &&
          info->data["moveType"].asEnum<RegionMoveType>() == moveType)
        return placed(PlacedType::kWarp, idx, kAhead, {{"targetRegion", std::to_string(kNext)}});
    }
    throw std::runtime_error("no such warp record");
  }

  // Starts 60 points below the warp. Five seconds without a departure count as a closed warp.
  bool leavesByWalkingUp() {
    moveHeroTo(kStart);
    press(KeyCode::kUp);
    const bool left = runUntil([] { return !Region::running(); }, 5);
    release(KeyCode::kUp);
    return left;
  }
};

TEST_F(RegionFlow, EachRequestTakesItsTimeAndLeadsToItsPlace) {
  using enum RegionMoveType;
  constexpr int kElsewhere = 0;
  // Move type 99 is unknown and gives the same result as the plain one. With kGameOver the named
  // target is passed over and the lobby comes up instead. The last request has no fade, so it is
  // quicker and shows no flash.
  const struct {
    FSM::Event request;
    float seconds;
    bool flashes;
    int destination;
  } kCases[] = {
      {{Message::CHANGE_REGION, makeValueVector(kNext, SceneEffect::kFlash, kPlain)}, 1.6f, true, kNext},
      {{Message::CHANGE_REGION, makeValueVector(kNext, SceneEffect::kWarpLight, kDownStairs)},
       3.6f,
       true,
       kNext},
      {{Message::CHANGE_REGION, makeValueVector(kNext, 0, 99)}, 1.6f, true, kNext},
      {{Message::CHANGE_REGION, makeValueVector(kNext, 0, kGameOver)}, 1.6f, true, kLobby},
      {{Message::MOVE_RESULT_SCENE, makeValueVector(kNext, 0, kPlain)}, 1.12f, true, kElsewhere},
      {{Message::GAME_OVER}, 1.22f, true, kLobby},
      {{Message::EXIT_REGION}, 1.22f, true, kLobby},
      {{Message::MOVE_TO_LOBBY, makeValueVector(ExitType::kLobby, FadeType::kNone)}, 0.9f, false, kLobby},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    // Every case has to start from a running region, because the one before has left its own.
    furnish({});
    region().onEvent(each.request);
    const Departure departure = waitForDeparture();
    // Accepts the stated time up to 0.16 seconds more: 1.6 passes from 1.6 to 1.76, but a
    // departure that comes early fails.
    EXPECT_NEAR(departure.seconds, each.seconds + 0.08f, 0.08f);
    EXPECT_EQ(departure.flashed, each.flashes);
    if (each.destination != kElsewhere) {
      EXPECT_EQ(arrivalRegion(), each.destination);
    }
  }
}

TEST_F(RegionFlow, TheMenusAndTheResultLeadToTheirScenes) {
  const auto sceneAfter = [&](const FSM::Event& request) {
    furnish({});
    region().onEvent(request);
    waitForDeparture();
    // Gives the director two more frames to bring up the new scene.
    tick(2);
    return director.getRunningScene();
  };
  const auto exitTo = [](ExitType type) { return FSM::Event::create(Message::EXIT_REGION, type); };
  EXPECT_TRUE(dynamic_cast<titleScene*>(sceneAfter(exitTo(ExitType::kTitle))));
  EXPECT_TRUE(dynamic_cast<settingScene*>(sceneAfter(exitTo(ExitType::kSettings))));
  EXPECT_TRUE(dynamic_cast<settingScene*>(sceneAfter(exitTo(ExitType::kFirstStartSettings))));
  EXPECT_TRUE(
      dynamic_cast<resultScene*>(sceneAfter({Message::MOVE_RESULT_SCENE, makeValueVector(kNext, 0, 0)})));
}

TEST_F(RegionFlow, DeathOverridesAChangeOfRegion) {
  furnish({});
  region().send(Message::CHANGE_REGION, makeValueVector(kNext, 0, 0));
  // A plain change takes about 1.6 seconds, so the death arrives while it is under way and still
  // decides the destination.
  run(0.7f);
  region().send(Message::GAME_OVER);
  waitForDeparture();
  EXPECT_EQ(arrivalRegion(), kLobby);
}

TEST_F(RegionFlow, ARequestWithoutATargetIsIgnored) {
  furnish({});
  region().send(Message::CHANGE_REGION);
  region().send(Message::MOVE_RESULT_SCENE);
  // He can still walk, so the empty requests have not begun a departure that would hold him.
  EXPECT_TRUE(walksThrough());
}

TEST_F(RegionFlow, WarpsLeadOnAndTheRegionIsMarkedAsStarted) {
  for (const Warp::Kind kind : {Warp::Kind::kInstant, Warp::Kind::kWithSceneEffect}) {
    furnish({warp(kind, RegionMoveType::kPlain)});
    // A warp must work as well after its room has been left and entered again.
    leaveAndReturn();
    ASSERT_TRUE(leavesByWalkingUp());
    EXPECT_EQ(arrivalRegion(), kNext);
  }
  EXPECT_TRUE(zald::GameFlags::get(zald::GameFlags::eProgressType::kRegionStart, 2));

  furnish({warp(Warp::Kind::kToResult, RegionMoveType::kDownStairs)});
  EXPECT_TRUE(leavesByWalkingUp());
}

TEST_F(RegionFlow, AShortcutOpensOnceTheRegionBeforeIsCleared) {
  furnish({warp(Warp::Kind::kWithSceneEffect, RegionMoveType::kShortcut)});
  EXPECT_FALSE(leavesByWalkingUp());

  // The clear data is saved while he has 25 coins, which he then spends. Finding 25 on arrival
  // shows that the shortcut brings back what was saved.
  Inventory::equipBonusCoin(25);
  Inventory::SaveRegionClearData(common::RegionIdx::kIntro);
  Inventory::spendMoney(25);
  leaveAndReturn();
  ASSERT_TRUE(leavesByWalkingUp());
  EXPECT_EQ(arrivalRegion(), kNext);
  EXPECT_EQ(Inventory::getMoney(), 25);
}

TEST_F(RegionFlow, AShortcutHasItsFloorWrittenBelowAndOnceOpenAPanelAbove) {
  Placed shortcut = warp(Warp::Kind::kWithSceneEffect, RegionMoveType::kShortcut);
  shortcut.properties["floorLabel"] = "1F";
  furnish({shortcut});
  const Label* label = childOf<Label>(*zone().getBottomLayer());
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getString(), "1F");
  // With the warp at (320, 300), the label sits at (320, 268) and the panel below at (320, 316).
  EXPECT_EQ(inRoom(*label), kAhead - Vec2(0, 32));
  EXPECT_FALSE(childOf<zald::UI::ClearResultViewer>(*zone().getPlayLayer()));

  // The panel depends on the save data, so the room is furnished a second time after the region
  // has been cleared.
  Inventory::SaveRegionClearData(common::RegionIdx::kIntro);
  furnish({shortcut});
  const Node* panel = childOf<zald::UI::ClearResultViewer>(*zone().getPlayLayer());
  ASSERT_TRUE(panel);
  EXPECT_EQ(inRoom(*panel), kAhead + Vec2(0, 16));
}

TEST_F(RegionFlow, AHatchOpensWhenTriggered) {
  furnish({warp(Warp::Kind::kAfterTrigger, RegionMoveType::kDownStairs)});
  EXPECT_FALSE(leavesByWalkingUp());
  // The same walk that failed above succeeds after this message.
  first(gameNodeTag::WARP).send(Message::TRIGGER);
  EXPECT_TRUE(leavesByWalkingUp());
}

struct Gates : FurnishedRoom {
  // Finds the first record of that type, unless the properties already name one, as try_emplace
  // leaves an existing entry alone. The 5 is the gate's own number in its room, which toNextDoor
  // names as its target.
  static Placed gate(common::gateInfo::eTYPE type, Vec2 position, PropertyTexts properties = {}) {
    for (const auto& [idx, info] : common::gateInfoTable::all()) {
      if (info->type == type) properties.try_emplace("tableidx", std::to_string(idx));
    }
    return placed(PlacedType::kGate, 5, position, std::move(properties));
  }

  // The coordinates are those of kNextDoor. The alias is the blackboard key that turns true once
  // the gate has been used.
  const PropertyTexts toNextDoor{
      {"targetmapIdxX", "11"}, {"targetmapIdxY", "10"}, {"targetgate", "5"}, {"alias", "used"}};
};

TEST_F(Gates, ATeleporterStopsTheRoomAndTheHeroReappearsElsewhere) {
  using enum common::gateInfo::eTYPE;
  constexpr Vec2 kPad{100, 100};
  furnish({gate(kTeleport, kAhead, toNextDoor), zombie()}, {gate(kTeleportArrival, kPad)});

  // The second round shows that the gate works again and that the zombie was set going after the
  // first.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_FALSE(first(gameNodeTag::ACTOR).isPaused());
    press(KeyCode::kUp);
    ASSERT_TRUE(runUntil([] { return !hero().isVisible(); }));
    release(KeyCode::kUp);
    EXPECT_TRUE(first(gameNodeTag::ACTOR).isPaused());
    EXPECT_TRUE(region().blackboard["used"].getBoolValue());

    // After the hero vanishes, the room changes between 1.4 and 1.9 seconds later, and he is
    // visible again by 2.2. He stays hidden over the change itself.
    run(1.4f);
    EXPECT_EQ(zone().getCoords(), kHere);
    run(0.5f);
    EXPECT_EQ(zone().getCoords(), kNextDoor);
    EXPECT_FALSE(hero().isVisible());
    run(0.3f);
    EXPECT_TRUE(hero().isVisible());
    EXPECT_EQ(inRoom(hero()), kPad);
    EXPECT_TRUE(walksThrough());
    goTo(kHere);
  }
}

TEST_F(Gates, ATeleporterToNowhereLetsTheHeroWalkOn) {
  // The target's y is left out and counts as 0, hence (3, 0) in the log.
  furnish({gate(common::gateInfo::eTYPE::kTeleport, kAhead, {{"targetmapIdxX", "3"}})});
  EXPECT_TRUE(walksThrough());
  EXPECT_TRUE(hero().isVisible());
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("no zone at (3, 0)")));
}

TEST_F(Gates, AGateSnapsToHalfPoints) {
  // This is not plain rounding to the nearest half: 10.43 drops to 10 though 10.5 is closer, while
  // 10.47 is near enough to the next half to be lifted to it.
  const std::pair<float, float> kCases[] = {{10.97f, 11}, {10.5f, 10.5f}, {10.43f, 10}, {10.47f, 10.5f}};
  for (const auto& [drawn, snapped] : kCases) {
    furnish({gate(common::gateInfo::eTYPE::kFree, {drawn, 100 + drawn})});
    EXPECT_EQ(inRoom(first(gameNodeTag::GATE)), Vec2(snapped, 100 + snapped));
  }
}

TEST_F(Gates, ATiledGateChoosesItsPictureByItsPlaceAlongTheWall) {
  using enum common::gateInfo::eTYPE;
  const int tiles = common::tmxObjectInfoTable::all().begin()->first;
  // Along the wall the place changes by just one point, from 46 to 47: that is x for a bottom gate
  // and y for a left one.
  const struct {
    common::gateInfo::eTYPE type;
    Vec2 position;
    bool takesFirst;
  } kCases[] = {{kEdgeDown, {46, 100}, true},
                {kEdgeDown, {47, 20}, false},
                {kEdgeLeft, {100, 46}, true},
                {kEdgeLeft, {20, 47}, false}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    // The second picture has no record, so it leaves the gate bare.
    std::ostringstream table;
    // The rsc field is JSON inside a JSON string, so std::quoted has to escape its inner quotes.
    table << R"([{"idx": 1, "type": )" << static_cast<int>(each.type) << R"(, "rsc": )"
          << std::quoted(R"({"type": 2, "rot": 90, "idx": [)" + std::to_string(tiles) + ", -1]}") << "}]";
    files.assets[common::gateInfo::kPath] = table.str();
    // Drops the records loaded before, so that the gate placed below is built from this table.
    common::gateInfoTable::clear();
    common::gateInfoTable::load();

    furnish({placed(PlacedType::kGate, 0, each.position)});
    const Node* picture = childOf<zald::TmxObject>(first(gameNodeTag::GATE));
    ASSERT_EQ(picture != nullptr, each.takesFirst);
    if (picture) {
      EXPECT_EQ(picture->getRotation(), 90);
    }
  }
}

TEST_F(Gates, StairsSetTheHeroDownBesideTheirOtherEnd) {
  using enum common::gateInfo::eTYPE;
  furnish({gate(kFree, kAhead, toNextDoor)}, {gate(kFree, kStart, {{"dirX", "1"}})});
  press(KeyCode::kUp);
  ASSERT_TRUE(runUntil([] { return zone().getCoords() == kNextDoor; }));
  // dirX 1 puts him 44 points to the right of the gate, at (364, 240), and not on top of it, where
  // he would touch it again.
  EXPECT_EQ(inRoom(hero()), kStart + Vec2(44, 0));
}

}  // namespace
