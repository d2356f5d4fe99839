/*
 * Writes the files of a small region from rooms that a test describes in code. For each room
 * writeArena() stores a TMX map and a JSON file of guide chains, and then one region file that
 * names them by the room's index. The map holds the picture twice over, as tiles of the grid and
 * as walls, and both are made from the same characters so that they agree. Heights are turned over
 * on the way, as the map format counts down from the top.
 */
#include "support/arena.h"

#include <sstream>

#include "support/recorded_renderer.h"
#include "support/test_host.h"

namespace test {
namespace {

// The tiles of the grid, from id 1.
constexpr std::string_view kTerrain = ".~#";
constexpr int kPitWall = 1;

// Names and values go in as they are, between single quotes, so they must not hold a single quote,
// "<" or "&". Double quotes are fine.
std::string propertiesXml(const std::map<std::string, std::string>& properties) {
  std::string xml = "<properties>";
  for (const auto& [name, value] : properties) xml += "<property name='" + name + "' value='" + value + "'/>";
  return xml + "</properties>";
}

void writeObjects(std::ostream& xml, const char* group, const std::vector<Placed>& objects, float height) {
  xml << "<objectgroup name='" << group << "'>";
  // In a room 480 high, an object at y 100 is written at 380.
  for (const Placed& object : objects) {
    xml << "<object name='" << object.name << "' type='" << object.type << "' x='" << object.position.x
        << "' y='" << height - object.position.y << "'>" << propertiesXml(object.properties) << "</object>";
  }
  xml << "</objectgroup>";
}

Wall wallAround(const Rect& area, int kind) {
  const auto corners = platform::cornersOf(area, {});
  // The first corner is repeated at the end to close the line.
  return {{corners[0], corners[1], corners[2], corners[3], corners[0]}, kind};
}

std::vector<Wall> wallsOf(const Arena& room, Size size) {
  std::vector<Wall> walls = room.walls;
  walls.push_back(wallAround({{}, size}, 0));
  // Starts at the top left and goes down a cell before each row, so that the corner is the cell's
  // bottom left. In a room 480 high, row 1, column 2 has its corner at (64, 416).
  Vec2 corner{0, size.height};
  for (const std::string& row : room.picture) {
    corner = {0, corner.y - kArenaCell};
    for (const char cell : row) {
      if (cell != '.')
        walls.push_back(wallAround({corner, {kArenaCell, kArenaCell}}, cell == '~' ? kPitWall : 0));
      corner.x += kArenaCell;
    }
  }
  return walls;
}

std::string mapXml(const Arena& room) {
  // The first row sets the width for all, so the picture needs at least one row and rows of equal
  // length.
  const size_t columns = room.picture.front().size();
  const size_t rows = room.picture.size();
  const Size size{columns * kArenaCell, rows * kArenaCell};
  const std::string cells = " width='" + std::to_string(columns) + "' height='" + std::to_string(rows) + "'";

  std::ostringstream xml;
  xml << "<map tilewidth='32' tileheight='32'" << cells << ">" << propertiesXml(room.mapProperties)
      << "<tileset firstgid='1' tilewidth='32' tileheight='32'><image source='tiles.png'/></tileset>";
  for (const std::string_view layer : {"grid", "top"}) {
    xml << "<layer name='" << layer << "'" << cells << "><data encoding='csv'>";
    for (const std::string& row : room.picture) {
      // The place in kTerrain plus one is the tile: '.' gives 1, '~' 2 and '#' 3. The top layer is
      // all 0, which means no tile.
      for (const char cell : row) xml << (layer == "grid" ? kTerrain.find(cell) + 1 : 0) << ',';
    }
    xml << "</data></layer>";
  }

  std::vector<Placed> info = room.info;
  info.push_back(room.start);
  writeObjects(xml, "objects", room.objects, size.height);
  writeObjects(xml, "info", info, size.height);

  xml << "<objectgroup name='col'>";
  for (const Wall& wall : wallsOf(room, size)) {
    // The object sits at the room's bottom left and its points count from there, so only their y
    // changes sign: a point (32, 64) is written as 32,-64.
    xml << "<object type='" << wall.kind << "' x='0' y='" << size.height << "'><polyline points='";
    for (const Vec2 point : wall.points) xml << point.x << ',' << -point.y << ' ';
    xml << "'/></object>";
  }
  xml << "</objectgroup></map>";
  return xml.str();
}

// Comes without braces, so that it can stand among the other members of an object.
std::string coordsJson(ZoneCoords coords) {
  return R"("x": )" + std::to_string(coords.x) + R"(, "y": )" + std::to_string(coords.y);
}

}  // namespace

// Needs at least one room, and `members`, unless empty, must end with a comma. The paths are
// fixed, so a second call replaces the region of the first.
std::string writeArena(TestFiles& files, const std::vector<Arena>& rooms, const std::string& members) {
  std::ostringstream json;
  json << '{' << members << R"("id": 0, "reinforceMax": 0, "monterHPRate": {"min": 1, "max": 1}, "start": {)"
       << coordsJson(rooms.front().coords) << R"(}, "regions": [)";
  for (size_t i = 0; i < rooms.size(); ++i) {
    const Arena& room = rooms[i];
    const std::string stem = "arena/" + std::to_string(i);
    files.assets[stem + ".tmx"] = mapXml(room);
    // Without chains the file still has to be valid JSON, hence the empty array.
    files.assets[stem + ".json"] = room.guideChains.empty() ? "[]" : room.guideChains;
    json << (i > 0 ? ",{" : "{") << coordsJson(room.coords) << R"(, "map": ")" << stem
         << R"(.tmx", "data": ")" << stem << R"(.json", "ai": )" << room.script << R"(, "bgm": )"
         << static_cast<int>(room.bgm) << '}';
  }
  json << "]}";

  const std::string path = "arena/region.json";
  // Three tiles of 32 in a row, one for each character of kTerrain.
  files.assets["arena/tiles.png"] = fakePicture(96, 32);
  files.assets[path] = json.str();
  return path;
}

}  // namespace test
