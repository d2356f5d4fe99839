#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/properties.h"

// An object of a map. Its properties also hold "name", "type", "x", "y", "width" and "height", where
// "x" and "y" are its lower-left corner, measured up from the map's bottom left.
struct MapObject : Properties {
  using Properties::Properties;

  Vec2 getPosition() const { return {getFloat("x"), getFloat("y")}; }

  // From the object's position, with y pointing down as in the file.
  std::vector<Vec2> polyline;
};

// The contents of an orthogonal TMX map file.
namespace tmx {

// A stored tile is a global tile id, 0 for none, with these flags on top.
using Tile = std::uint32_t;
inline constexpr Tile kFlipHorizontal = 0x80000000;
inline constexpr Tile kFlipVertical = 0x40000000;
inline constexpr Tile kFlipDiagonal = 0x20000000;
inline constexpr Tile kIdMask = 0x0FFFFFFF;

struct TileSet {
  Tile firstId = 1;
  Size tileSize;
  int margin = 0;
  int spacing = 0;
  std::string imagePath;
};

struct Layer {
  std::string name;
  int columns = 0;
  int rows = 0;
  std::vector<Tile> tiles;  // Row by row, from the top.
  bool visible = true;
  float opacity = 1;
  Properties properties;
};

struct ObjectGroup {
  const MapObject* findObject(std::string_view objectName) const;

  std::string name;
  std::vector<MapObject> objects;
};

struct Map {
  Size getSize() const { return {columns * tileSize.width, rows * tileSize.height}; }
  const ObjectGroup* findObjectGroup(std::string_view name) const;
  // The index of the tile set that the tile belongs to, or -1.
  int findTileSet(Tile tile) const;

  int columns = 0;
  int rows = 0;
  Size tileSize;
  Properties properties;
  std::vector<TileSet> tileSets;  // By rising first id.
  std::vector<Layer> layers;
  std::vector<ObjectGroup> objectGroups;
};

// Null, and a log line, when the file is missing or malformed.
std::shared_ptr<const Map> read(const std::string& path);

}  // namespace tmx
