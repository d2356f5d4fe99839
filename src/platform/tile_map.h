#pragma once

#include "platform/graphics.h"
#include "platform/node.h"
#include "platform/tmx.h"

// One layer of a tile map, named as in the file. It draws only the tiles that are on the screen.
class TileLayer : public Node {
 public:
  // One for each tile set of the map.
  using Textures = std::vector<std::shared_ptr<platform::Texture>>;

  TileLayer(std::shared_ptr<const tmx::Map> map, const tmx::Layer& layer, Textures textures);

  const tmx::Layer& getData() const { return layer_; }
  // The first id of the tile set that the layer is painted with, judged by its first tile.
  tmx::Tile getFirstTileId() const { return firstTileId_; }

 protected:
  void draw(platform::Renderer& renderer, const Transform& toScreen) const override;

 private:
  void drawTile(platform::Renderer& renderer, const Transform& toScreen, tmx::Tile tile, Vec2 corner) const;

  std::shared_ptr<const tmx::Map> map_;
  const tmx::Layer& layer_;
  Textures textures_;
  tmx::Tile firstTileId_ = 1;
};

// A TMX map, anchored at its bottom left. Its tile layers are children at depths 0, 1, ... in file order.
class TileMap : public Node {
 public:
  // Null when the map or one of its pictures cannot be loaded.
  static TileMap* create(const std::string& path) { return createNode<TileMap>(path); }
  bool init(const std::string& path);

  const tmx::Map& getData() const { return *map_; }
  const std::vector<RefPtr<TileLayer>>& getLayers() const { return layers_; }
  TileLayer* getLayer(std::string_view name) const;
  void setFilter(platform::Texture::Filter filter);

 private:
  std::shared_ptr<const tmx::Map> map_;
  TileLayer::Textures textures_;
  std::vector<RefPtr<TileLayer>> layers_;
};
