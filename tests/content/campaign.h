/*
 * Runs the content tests over the shipped campaign, once per difficulty. The difficulty is set
 * before any region is entered, the visits then go through the lobby and the listed regions, and a
 * test fails at its end if anything was logged. For the running region, the static helpers lead
 * from live nodes back to the map lines that placed them.
 */
#pragma once

#include <gmock/gmock.h>

#include "level/object_placement.h"
#include "level/objects/object.h"
#include "level/room_map.h"
#include "platform/tmx.h"
#include "save/region_clear_results.h"
#include "support/played_game.h"
#include "tables/region_info.h"

// The shipped regions, one difficulty at a time.
class Campaign : public testing::TestWithParam<zald::Difficulty>, public test::PlayedGame {
 protected:
  static constexpr int kLobby = 0;
  // Keep these ascending: the route test finds the next region with a binary search.
  static constexpr int kRegions[] = {100, 200, 300, 301, 400, 500, 501, 502, 503, 600, 700, 800, 900};

  Campaign() { zald::RegionClearResults::setDifficulty(GetParam()); }
  void TearDown() override { EXPECT_THAT(log.lines, testing::IsEmpty()); }

  // Enters the lobby and each region in turn.
  void forEachRegion(const std::function<void()>& check) {
    const auto visit = [&](const std::string& worldFile) {
      SCOPED_TRACE(worldFile);
      enterRegion(worldFile);
      check();
    };
    visit(common::RegionInfo::getLobbyPath());
    for (const int idx : kRegions) visit(common::RegionInfo::getRegionPath(idx));
  }

  static std::string nameOf(const Zone& room) {
    return "room " + std::to_string(room.getCoords().x) + ", " + std::to_string(room.getCoords().y);
  }

  static const std::vector<MapObject>& objectsOf(const Zone& room) {
    return room.getTileMap().getData().findObjectGroup("objects")->objects;
  }

  // The line of the room's map that placed the furniture.
  static const MapObject& placementOf(const Zone& room, const zald::Object& object) {
    // The result is dereferenced unchecked, so the object must come from a map line and still
    // stand exactly where that line put it.
    return *std::ranges::find_if(objectsOf(room), [&](const MapObject& placed) {
      return PlacedType{placed.getInt("type")} == PlacedType::kObject &&
             placed.getInt("idx") == object.getInfo().idx &&
             room.getOrigin() + placed.getPosition() == object.getPosition();
    });
  }

  template <class T>
  static std::vector<T*> nodesOf(const Zone& room) {
    std::vector<T*> nodes;
    // Only direct children of the two layers are looked at, those of the bottom layer first.
    for (const Node* layer : {room.getBottomLayer(), room.getPlayLayer()}) {
      for (Node* child : layer->getChildren()) {
        if (auto* node = dynamic_cast<T*>(child)) nodes.push_back(node);
      }
    }
    return nodes;
  }
};

inline const auto kBothDifficulties = testing::Values(zald::DIFFICULTY_EASY, zald::DIFFICULTY_NORMAL);
