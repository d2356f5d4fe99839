#pragma once

#include "framework/zald_node.h"
#include "level/region_file.h"
#include "level/walk_grid.h"

class playerNode;
namespace zald {
class B2TMXTileMap;
}

// One room of a region. All rooms share one world, far apart, so every position is a world position.
// A room that the hero has left keeps its nodes and its blackboard; its engines start anew on each visit.
class Zone : public zaldNode, public WalkGrid {
 public:
  // In place of a gate's index: the map's "start" point.
  static constexpr int kStartPoint = -1;

  // Null when the map cannot be loaded.
  static Zone* create(const ZoneEntry& entry);
  bool init(const ZoneEntry& entry);

  void onEnter() override;
  void onExit() override;

  ZoneCoords getCoords() const { return coords; }
  Color getBackgroundColor() const { return colour; }
  zald::B2TMXTileMap& getTileMap() const { return *tileMap; }

  Node* getBottomLayer() const;
  Node* getPlayLayer() const;
  Node* getTopLayer() const;
  void addNodeToBottomLayer(Node* node, int z) { getBottomLayer()->addChild(node, z); }
  void addNodeToPlayLayer(Node* node, int z) { getPlayLayer()->addChild(node, z); }
  void addNodeToTopLayer(Node* node, int z) { getTopLayer()->addChild(node, z); }
  // Enemies and NPCs, also those that are dying.
  int getEnemyCount() const;

  // An unknown guide point lies at (0, 0).
  Vec2 getGuideInfo(int guideIdx) const;
  // The guide points of a route, in walking order; an unknown chain is empty.
  std::vector<int> getGuideChain(int chainIdx) const { return zoneData[chainIdx].asInts(); }

  // Where the reward for clearing the room drops.
  bool isExist_clearItemGeneratePosition() const;
  Vec2 getClearItemGeneratePosition() const;

  bool hasStartPoint() const;
  // Puts the hero in front of the gate; an unknown gate is the start point.
  void addPc(playerNode& hero, int gateIdx);
  void initCamera() const;
  // Takes out what does not wait for the hero's return: bullets, effects and the dead.
  void removeTransientNodes();

  zald::ValueContainer blackboard;
  Music bgm = Music::kNone;

 private:
  struct Arrival {
    Vec2 position;
    bool visible = true;
    bool byTeleport = false;
  };

  bool initMap(const std::string& mapFile);
  void initAI(int script);
  void initData(const std::string& dataFile);
  Arrival arriveAtStart(playerNode& hero) const;
  std::optional<Arrival> arriveAtGate(const playerNode& hero, int gateIdx) const;

  zald::B2TMXTileMap* tileMap = nullptr;
  ZoneCoords coords;
  Json zoneData;  // The guide chains: for each, its guide points in walking order.
  Color colour;
};
