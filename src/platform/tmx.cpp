/*
 * Reads an orthogonal map file into a Map. read takes the root's sizes first, then the tile sets,
 * sorted by first id for findTileSet, then the layers, and last the object groups, whose positions
 * need the map's height. Helpers throw BadAsset on data they cannot accept, which abandons the
 * whole map rather than returning part of it. Layer tiles come as XML elements, CSV or base64, and
 * readLayer checks their number whichever way they were stored.
 */
#include "platform/tmx.h"

#define ZLIB_CONST
#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include <pugixml.hpp>
#include <zlib.h>

#include "platform/asset_reader.h"
#include "platform/plausible.h"

using platform::BadAsset;

namespace tmx {
namespace {

// Far beyond any room, and small enough that a damaged file cannot exhaust the memory.
constexpr int kMaxLength = 4096;
// Shared by the layers of a map: 4,194,304 tiles of four bytes are 16 MiB. A single layer of 4096
// by 4096 would hold 16,777,216 and is refused.
constexpr size_t kMaxTilesInMap = 1 << 22;

// A missing or unreadable attribute counts as 0. The default least value therefore rejects it,
// while a least of 0 makes the attribute optional.
int readLength(pugi::xml_node element, const char* name, int least = 1) {
  const int value = element.attribute(name).as_int();
  if (value < least || value > kMaxLength)
    throw BadAsset(std::string("<") + element.name() + "> has a bad \"" + name + "\"");
  return value;
}

Size readTileSize(pugi::xml_node element) {
  return {static_cast<float>(readLength(element, "tilewidth")),
          static_cast<float>(readLength(element, "tileheight"))};
}

void readProperties(pugi::xml_node element, Properties& properties) {
  for (const pugi::xml_node property : element.child("properties").children("property")) {
    // A value of several lines is stored as the element's text.
    properties.set(property.attribute("name").value(),
                   property.attribute("value").as_string(property.child_value()));
  }
}

// Each digit adds six bits, and once eight or more are waiting, the oldest eight leave as a byte.
// "AQID" has the digits 0, 16, 8 and 3, which give the bytes 1, 2 and 3. Bits left over at the end
// are dropped.
std::string decodeBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char letter : text) {
    if (letter == '=' || std::isspace(static_cast<unsigned char>(letter))) continue;
    const size_t digit = kDigits.find(letter);
    if (digit == kDigits.npos) throw BadAsset("a layer is not valid base64");
    bits = bits << 6 | digit;
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

std::string decompress(const std::string& packed, size_t size) {
  constexpr int kZlibOrGzip = MAX_WBITS + 32;
  std::string bytes(size, '\0');
  z_stream stream{.next_in = reinterpret_cast<const Bytef*>(packed.data()),
                  .avail_in = static_cast<uInt>(packed.size()),
                  .next_out = reinterpret_cast<Bytef*>(bytes.data()),
                  .avail_out = static_cast<uInt>(size)};
  // The buffer has exactly the expected size. Longer data runs out of room before Z_STREAM_END,
  // and shorter data leaves avail_out above 0, so both are refused.
  const bool whole = inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
  inflateEnd(&stream);
  if (!whole || stream.avail_out != 0) throw BadAsset("a layer does not unpack to its size");
  return bytes;
}

std::vector<Tile> readBase64Tiles(pugi::xml_node data, size_t count) {
  const std::string compression = data.attribute("compression").value();
  std::string bytes = decodeBase64(data.child_value());
  if (compression == "zlib" || compression == "gzip") {
    bytes = decompress(bytes, count * sizeof(Tile));
  } else if (!compression.empty()) {
    throw BadAsset("unsupported compression \"" + compression + "\"");
  }

  std::vector<Tile> tiles(bytes.size() / sizeof(Tile));
  // The low byte comes first. Built by shifts, the result does not depend on the machine's byte
  // order: 1, 2, 0, 0 gives 1 + 2 * 256 = 513.
  for (size_t i = 0; i < tiles.size() * sizeof(Tile); ++i)
    tiles[i / sizeof(Tile)] |= Tile{static_cast<unsigned char>(bytes[i])} << 8 * (i % sizeof(Tile));
  return tiles;
}

// Runs of separators are skipped whole, so an empty field adds no tile and shows up as a wrong
// count in readLayer. from_chars reports an error for a minus sign and for a number beyond 32
// bits.
std::vector<Tile> readCsvTiles(std::string_view text) {
  std::vector<Tile> tiles;
  for (size_t at = 0; (at = text.find_first_not_of(", \t\r\n", at)) != text.npos;) {
    const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), tiles.emplace_back());
    if (error != std::errc()) throw BadAsset("a layer holds something that is not a tile number");
    at = end - text.data();
  }
  return tiles;
}

std::vector<Tile> readTiles(pugi::xml_node data, size_t count) {
  const std::string encoding = data.attribute("encoding").value();
  if (encoding == "csv") return readCsvTiles(data.child_value());
  if (encoding == "base64") return readBase64Tiles(data, count);
  if (!encoding.empty()) throw BadAsset("unsupported encoding \"" + encoding + "\"");

  // Without an encoding each tile is an element of its own, and one without a "gid" is 0, an empty
  // cell.
  std::vector<Tile> tiles;
  for (const pugi::xml_node tile : data.children("tile")) tiles.push_back(tile.attribute("gid").as_uint());
  return tiles;
}

Layer readLayer(pugi::xml_node element, size_t& tileBudget) {
  const float opacity = element.attribute("opacity").as_float(1);
  Layer layer{.name = element.attribute("name").value(),
              .columns = readLength(element, "width"),
              .rows = readLength(element, "height"),
              .visible = element.attribute("visible").as_bool(true),
              .opacity = opacity >= 0 && opacity <= 1 ? opacity : 1};
  const size_t count = static_cast<size_t>(layer.columns) * layer.rows;
  // Charged before the tiles are read, so that the size given to decompress is already limited.
  if (count > tileBudget) throw BadAsset("too many tiles");
  tileBudget -= count;

  layer.tiles = readTiles(element.child("data"), count);
  if (layer.tiles.size() != count)
    throw BadAsset("layer \"" + layer.name + "\" has the wrong number of tiles");
  readProperties(element, layer.properties);
  return layer;
}

// The path is that of the file that names the image, which for an external tile set is not the
// map. The first id is left for readTileSet.
TileSet readInlineTileSet(pugi::xml_node element, const std::string& path) {
  const std::string image = element.child("image").attribute("source").value();
  if (image.empty()) throw BadAsset("a tile set has no image");
  return {.tileSize = readTileSize(element),
          .margin = readLength(element, "margin", 0),
          .spacing = readLength(element, "spacing", 0),
          .imagePath = platform::pathBeside(path, image)};
}

TileSet readExternalTileSet(const std::string& path) {
  const auto tileSet = platform::parseAsset(path, [&](const std::string& text) {
    pugi::xml_document document;
    return std::optional(readInlineTileSet(platform::parseXml(document, text, "tileset"), path));
  });
  if (!tileSet) throw BadAsset();
  return *tileSet;
}

TileSet readTileSet(pugi::xml_node element, const std::string& mapPath) {
  const pugi::xml_attribute source = element.attribute("source");
  TileSet tileSet = source ? readExternalTileSet(platform::pathBeside(mapPath, source.value()))
                           : readInlineTileSet(element, mapPath);
  // The first id stands in the map's element even for an external set. It is at least 1, so that
  // id 0 falls into no set.
  tileSet.firstId = std::max(element.attribute("firstgid").as_uint(), 1u);
  return tileSet;
}

// "0,0 32,-16" gives two points. Reading stops at the first pair that does not parse, and an empty
// text gives none.
std::vector<Vec2> readPoints(const char* text) {
  std::vector<Vec2> points;
  std::istringstream stream(text);
  Vec2 point;
  for (char comma; stream >> point.x >> comma >> point.y;) {
    if (!platform::isPlausibleMeasure(point.length())) throw BadAsset("a line runs far off the map");
    points.push_back(point);
  }
  return points;
}

MapObject readObject(pugi::xml_node element, float mapHeight) {
  MapObject object;
  for (const char* name : {"name", "type", "x", "y", "width", "height", "gid"}) {
    if (const pugi::xml_attribute attribute = element.attribute(name)) object.set(name, attribute.value());
  }
  // Some versions of the editor call the type "class".
  if (const pugi::xml_attribute type = element.attribute("class")) object.set("type", type.value());
  // The file places a tile object by its bottom edge, and any other by its top edge.
  const float bottom = object.getFloat("y") + (object.has("gid") ? 0 : object.getFloat("height"));
  // In a map 320 high, an object with y 64 and height 32 has its bottom at 96 and gets 320 - 96 =
  // 224; a tile object with the same numbers gets 320 - 64 = 256.
  object.set("y", std::to_string(mapHeight - bottom));
  // Custom properties come after the conversion, so one named "height" cannot affect it.
  readProperties(element, object);
  object.polyline = readPoints(element.child("polyline").attribute("points").value());
  return object;
}

ObjectGroup readObjectGroup(pugi::xml_node element, float mapHeight) {
  ObjectGroup group{.name = element.attribute("name").value()};
  for (const pugi::xml_node object : element.children("object"))
    group.objects.push_back(readObject(object, mapHeight));
  return group;
}

}  // namespace

const MapObject* ObjectGroup::findObject(std::string_view objectName) const {
  const auto found =
      std::ranges::find(objects, objectName, [](const MapObject& object) { return object.getText("name"); });
  return found != objects.end() ? &*found : nullptr;
}

const ObjectGroup* Map::findObjectGroup(std::string_view name) const {
  const auto found = std::ranges::find(objectGroups, name, &ObjectGroup::name);
  return found != objectGroups.end() ? &*found : nullptr;
}

// Finds the last set whose first id is not above the tile's. With first ids 1, 65 and 129, tile 70
// stops at index 2 and gives 1; id 0 stops at index 0 and gives -1. An id past the last set's
// tiles still gives that set, and sourceOf then checks it against the picture.
int Map::findTileSet(Tile tile) const {
  const auto next = std::ranges::upper_bound(tileSets, tile & kIdMask, {}, &TileSet::firstId);
  return static_cast<int>(next - tileSets.begin()) - 1;
}

std::shared_ptr<const Map> read(const std::string& path) {
  return platform::parseAsset(path, [&](const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_node root = platform::parseXml(document, text, "map");
    if (std::string_view(root.attribute("orientation").as_string("orthogonal")) != "orthogonal")
      throw BadAsset("not an orthogonal map");

    auto map = std::make_shared<Map>(Map{.columns = readLength(root, "width"),
                                         .rows = readLength(root, "height"),
                                         .tileSize = readTileSize(root)});
    readProperties(root, map->properties);
    for (const pugi::xml_node element : root.children("tileset"))
      map->tileSets.push_back(readTileSet(element, path));
    std::ranges::sort(map->tileSets, {}, &TileSet::firstId);

    size_t tileBudget = kMaxTilesInMap;
    for (const pugi::xml_node element : root.children("layer"))
      map->layers.push_back(readLayer(element, tileBudget));
    for (const pugi::xml_node element : root.children("objectgroup"))
      map->objectGroups.push_back(readObjectGroup(element, map->getSize().height));
    return map;
  });
}

}  // namespace tmx
