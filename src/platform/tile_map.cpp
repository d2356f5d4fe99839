/*
 * Builds a node per tile layer from a map read by tmx and draws the tiles in view. TileMap::init
 * loads one texture per tile set, in the same order, so that an index from findTileSet serves both
 * lists. Each TileLayer maps the screen back into its own space, walks the cells found there and
 * hands their tiles to drawTile, which picks the source rectangle, applies the flips and sends a
 * quad.
 */
#include "platform/tile_map.h"

#include <algorithm>

#include "platform/director.h"
#include "platform/sprite_cache.h"

namespace {

struct CellRange {
  int first;
  int end;
};

// With cells of 32, the span 40 to 100 gives floor(1.25) = 1 and ceil(3.125) = 4, so cells 1, 2
// and 3; the end is exclusive. A span wholly outside the layer gives an empty range.
CellRange cellsBetween(float low, float high, float cellLength, int cellCount) {
  const auto clampedCell = [&](float cell) {
    // Limited before the cast, because converting a float outside the range of int is undefined.
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(cellCount))) : 0;
  };
  return {clampedCell(std::floor(low / cellLength)), clampedCell(std::ceil(high / cellLength))};
}

// Where a tile lies in its tile set's picture; empty when the picture has no such tile.
Rect sourceOf(const tmx::TileSet& set, const platform::Texture& texture, tmx::Tile tile) {
  const Vec2 pitch = set.tileSize.toVec2() + Vec2{1, 1} * set.spacing;
  // The last column has no spacing after it, so one is added back: a width of 272 with margin 1,
  // spacing 2 and tiles of 32 gives (272 - 2 + 2) / 34 = 8 columns. Index 10 is then column 2, row
  // 1, at x = 1 + 2 * 34 = 69.
  const auto columns = static_cast<int>((texture.getSize().width - 2 * set.margin + set.spacing) / pitch.x);
  if (columns <= 0) return {};
  const int index = (tile & tmx::kIdMask) - set.firstId;
  const int column = index % columns;
  const int row = index / columns;
  const Rect source{{set.margin + column * pitch.x, set.margin + row * pitch.y}, set.tileSize};
  if (source.maxY() > texture.getSize().height) return {};

  // Keeps the sampling off the neighbours in the picture, whose colours would show as seams.
  const bool blends = texture.getFilter() == platform::Texture::Filter::kLinear && set.spacing == 0;
  const float inset = blends ? 0.5f : 1 / 64.f;
  return {source.origin + Vec2{inset, inset},
          {source.size.width - 2 * inset, source.size.height - 2 * inset}};
}

// The editor flips diagonally first. Moving the picture's corners undoes the flips in reverse.
void flip(std::array<Vec2, 4>& corners, tmx::Tile tile) {
  // Diagonal plus horizontal, for example, sends the picture's bottom left to the top left and its
  // top left to the top right, a quarter turn clockwise.
  auto& [bottomLeft, bottomRight, topRight, topLeft] = corners;
  if (tile & tmx::kFlipVertical) {
    std::swap(bottomLeft, topLeft);
    std::swap(bottomRight, topRight);
  }
  if (tile & tmx::kFlipHorizontal) {
    std::swap(bottomLeft, bottomRight);
    std::swap(topLeft, topRight);
  }
  if (tile & tmx::kFlipDiagonal) std::swap(bottomLeft, topRight);
}

}  // namespace

// The layer must belong to the map: layer_ is only a reference, and map_ keeps its target alive.
TileLayer::TileLayer(std::shared_ptr<const tmx::Map> map, const tmx::Layer& layer, Textures textures)
    : map_(std::move(map)), layer_(layer), textures_(std::move(textures)) {
  setName(layer.name);
  setVisible(layer.visible);
  Node::setOpacity(static_cast<std::uint8_t>(layer.opacity * 255));
  Node::setContentSize({layer.columns * map_->tileSize.width, layer.rows * map_->tileSize.height});

  const auto first =
      std::ranges::find_if(layer.tiles, [&](auto tile) { return map_->findTileSet(tile) >= 0; });
  if (first != layer.tiles.end()) firstTileId_ = map_->tileSets[map_->findTileSet(*first)].firstId;
}

void TileLayer::draw(platform::Renderer& renderer, const Transform& toScreen) const {
  const auto screen = platform::cornersOf({{}, director().getWinSize()}, toScreen.inverse());
  const auto [left, right] = std::ranges::minmax(screen, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(screen, {}, &Vec2::y);

  // A tile larger than its cell sticks out upward and to the right.
  const Size cell = map_->tileSize;
  Vec2 overhang;
  for (const tmx::TileSet& set : map_->tileSets) {
    overhang = {std::max(overhang.x, set.tileSize.width - cell.width),
                std::max(overhang.y, set.tileSize.height - cell.height)};
  }
  // Tiles of 32 by 64 on cells of 32 reach one cell up, so the search starts 32 lower to catch
  // those that begin below the screen.
  const CellRange columns = cellsBetween(left.x - overhang.x, right.x, cell.width, layer_.columns);
  const CellRange rows = cellsBetween(bottom.y - overhang.y, top.y, cell.height, layer_.rows);

  // From the top row down, so that a tall tile covers the row above it. Rows are stored from the
  // top: in a layer of 10 rows, y = 0 reads stored row 9.
  for (int y = rows.end - 1; y >= rows.first; --y) {
    for (int x = columns.first; x < columns.end; ++x) {
      if (const tmx::Tile tile = layer_.tiles[(layer_.rows - 1 - y) * layer_.columns + x])
        drawTile(renderer, toScreen, tile, {x * cell.width, y * cell.height});
    }
  }
}

void TileLayer::drawTile(platform::Renderer& renderer, const Transform& toScreen, tmx::Tile tile,
                         Vec2 corner) const {
  const int setIndex = map_->findTileSet(tile);
  if (setIndex < 0) return;
  const tmx::TileSet& set = map_->tileSets[setIndex];
  platform::Quad quad{.corners = platform::cornersOf({corner, set.tileSize}, toScreen),
                      .texture = textures_[setIndex].get(),
                      .source = sourceOf(set, *textures_[setIndex], tile),
                      .color = getColor(),
                      .opacity = getOpacity()};
  if (quad.source == Rect{}) return;
  flip(quad.corners, tile);
  renderer.draw(quad);
}

bool TileMap::init(const std::string& path) {
  map_ = tmx::read(path);
  if (!map_) return false;
  for (const tmx::TileSet& set : map_->tileSets) {
    textures_.push_back(spriteCache().getTexture(set.imagePath));
    if (!textures_.back()) return false;
  }

  setContentSize(map_->getSize());
  for (const tmx::Layer& layer : map_->layers) {
    const auto depth = static_cast<int>(layers_.size());
    addChild(layers_.emplace_back(makeNode<TileLayer>(map_, layer, textures_)), depth);
  }
  return true;
}

TileLayer* TileMap::getLayer(std::string_view name) const {
  const auto found = std::ranges::find(layers_, name, &Node::getName);
  return found != layers_.end() ? found->get() : nullptr;
}

void TileMap::setFilter(platform::Texture::Filter filter) {
  // The cache shares these textures, so other nodes that show them change too.
  for (const auto& texture : textures_) texture->setFilter(filter);
}
