#pragma once

#include <map>

#include "level/walk_grid.h"
#include "platform/tile_map.h"

namespace zald {

// A zone's tile map with its walls and objects. Its three node layers lie just under the tile layer
// "top", and take world positions.
class B2TMXTileMap : public TileMap {
 public:
  // Null, and a log line, when the file cannot be loaded or lacks something that every room needs.
  static B2TMXTileMap* create(Vec2 origin, const std::string& path);
  bool init(Vec2 origin, const std::string& path);

  Node* getBottomLayer() const { return bottomNodeLayer; }
  Node* getPlayLayer() const { return playNodeLayer; }
  Node* getTopLayer() const { return topNodeLayer; }

  WalkGrid readGrid() const;
  // What the floor adds to the hero's walk.
  Vec2 getDrift() const;
  // An unknown guide point lies at (0, 0).
  Vec2 getGuidePoint(int guideIdx) const;
  // A named object of the "info" group, or null.
  const MapObject* findInfo(std::string_view name) const;
  // The middle of the room stands in for a missing one.
  Vec2 getInfoPosition(std::string_view name) const;

 private:
  bool isComplete(const std::string& path) const;
  void insertNodeLayers();
  Node* addNodeLayer(const char* name, int depth);
  void LoadObject();

  std::map<int, Vec2> guideTable;
  Node* topNodeLayer = nullptr;
  Node* playNodeLayer = nullptr;
  Node* bottomNodeLayer = nullptr;
};

}  // namespace zald
