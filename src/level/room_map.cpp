/*
 * Builds a room from a tile map file and then answers questions about it. init loads the file,
 * checks that the needed layers and groups are there, makes three node layers near the depth of
 * "top", and adds the walls and objects. Later calls lean on that check and use the grid layer and
 * the info group without testing for null.
 */
#include "level/room_map.h"

#include "framework/node_tag.h"
#include "level/object_placement.h"
#include "level/walls.h"
#include "platform/director.h"
#include "platform/log.h"

namespace zald {
namespace {

constexpr char kGridLayer[] = "grid";
constexpr char kTopLayer[] = "top";
constexpr char kObjectGroup[] = "objects";
constexpr char kInfoGroup[] = "info";

constexpr int kGuidePointType = 3001;
constexpr int kDriftingMapType = 1;
// Up to this many pixels high, a screen is too coarse for sharp tiles.
constexpr float kSmoothFrameHeight = 740;

}  // namespace

B2TMXTileMap* B2TMXTileMap::create(Vec2 origin, const std::string& path) {
  return createNode<B2TMXTileMap>(origin, path);
}

bool B2TMXTileMap::init(Vec2 origin, const std::string& path) {
  if (!TileMap::init(path) || !isComplete(path)) return false;

  using enum platform::Texture::Filter;
  setFilter(director().getFrameSize().height <= kSmoothFrameHeight ? kLinear : kNearest);
  getLayer(kGridLayer)->setVisible(false);
  // The position must be set before the node layers are made, as addNodeLayer takes its negative.
  // The node layers in turn must exist before the walls go into playNodeLayer.
  setPosition(origin);
  insertNodeLayers();
  playNodeLayer->addChild(CollideObject::create(origin, getData()));
  LoadObject();
  return true;
}

// The chain stops at the first thing missing, so a file that lacks both layers logs just "grid".
bool B2TMXTileMap::isComplete(const std::string& path) const {
  const auto require = [&](const void* found, const std::string& name) {
    if (!found) platform::logBadFile(path, "no layer \"" + name + "\"");
    return found != nullptr;
  };
  return require(getLayer(kGridLayer), kGridLayer) && require(getLayer(kTopLayer), kTopLayer) &&
         require(getData().findObjectGroup(kObjectGroup), kObjectGroup) &&
         require(getData().findObjectGroup(kInfoGroup), kInfoGroup);
}

// With "top" at depth 5, a visible layer at 6 goes to 16, the node layers take 5, 6 and 7, and
// "top" moves to 8. A lifted layer ends at least 11 above the old depth, so it stays over "top".
// Hidden layers, the grid among them, keep their depth.
void B2TMXTileMap::insertNodeLayers() {
  constexpr int kLift = 10;
  TileLayer* top = getLayer(kTopLayer);
  const int depth = top->getZOrder();
  for (TileLayer* layer : getLayers()) {
    if (layer->isVisible() && layer->getZOrder() > depth) layer->setZOrder(layer->getZOrder() + kLift);
  }
  bottomNodeLayer = addNodeLayer("playBottom", depth);
  playNodeLayer = addNodeLayer("play", depth + 1);
  topNodeLayer = addNodeLayer("playTop", depth + 2);
  top->setZOrder(depth + 3);
}

Node* B2TMXTileMap::addNodeLayer(const char* name, int depth) {
  auto* layer = makeNode<Node>();
  layer->setName(name);
  layer->setTag(gameNodeTag::TILE_MAP);
  layer->setPosition(-getPosition());
  addChild(layer, depth);
  return layer;
}

void B2TMXTileMap::LoadObject() {
  for (const MapObject& object : getData().findObjectGroup(kObjectGroup)->objects) placeObject(*this, object);
  for (const MapObject& object : getData().findObjectGroup(kInfoGroup)->objects) {
    if (object.getInt("type") == kGuidePointType) {
      // When two guide points share an idx, the first in the list stays, since try_emplace does
      // not overwrite.
      guideTable.try_emplace(object.getInt("idx"), getPosition() + object.getPosition());
    } else {
      placeUpgradeOffer(*this, object);
    }
  }
}

// The first tile of the grid's tile set is floor, and the second can be flown over.
WalkGrid B2TMXTileMap::readGrid() const {
  using enum WalkGrid::Terrain;
  const TileLayer& grid = *getLayer(kGridLayer);
  std::vector<WalkGrid::Terrain> cells;
  // If the set starts at 101, then 101 is floor, 102 is a pit and 103 is blocked. A cell with no
  // tile, 0 in TMX, matches neither of the first two and is blocked as well.
  for (const tmx::Tile tile : grid.getData().tiles) {
    const tmx::Tile localId = tile - grid.getFirstTileId();
    cells.push_back(localId == 0 ? kFloor : localId == 1 ? kPit : kBlocked);
  }
  return {getPosition(), getData().tileSize, grid.getData().columns, std::move(cells)};
}

Vec2 B2TMXTileMap::getDrift() const {
  const Properties& properties = getData().properties;
  if (properties.getInt("type") != kDriftingMapType) return {};
  return {properties.getFloat("mapspeedX"), properties.getFloat("mapspeedY")};
}

Vec2 B2TMXTileMap::getGuidePoint(int guideIdx) const {
  const auto found = guideTable.find(guideIdx);
  return found != guideTable.end() ? found->second : Vec2{};
}

const MapObject* B2TMXTileMap::findInfo(std::string_view name) const {
  return getData().findObjectGroup(kInfoGroup)->findObject(name);
}

Vec2 B2TMXTileMap::getInfoPosition(std::string_view name) const {
  const MapObject* object = findInfo(name);
  // The object's position and the middle of the content are both relative to the map, so its
  // origin is added to either.
  return getPosition() + (object ? object->getPosition() : getContentSize().center());
}

}  // namespace zald
