/*
 * Loads small tile maps built as text and checks the parsed tiles and objects, the quads that get
 * drawn and the rejection of broken input. The fixture puts the text among the in-memory assets
 * and loads it by path, so relative references to tile sets and pictures are resolved as for real
 * files. In the quads, corners run from bottom left through bottom right and top right to top
 * left.
 */
#include "platform/tile_map.h"

#include <gmock/gmock.h>

#include "support/recorded_renderer.h"
#include "support/test_host.h"

using test::quadsOf;
using testing::ElementsAre;

namespace {

const std::string kTileSet =
    R"(<tileset firstgid="1" tilewidth="16" tileheight="16"><image source="../tiles.png"/></tileset>)";
const std::string kZlibData = R"(encoding="base64" compression="zlib">eJxjZGBgYGKAAGYGhgYAAMQAhw==)";

std::string sized(int size) {
  return " width=\"" + std::to_string(size) + "\" height=\"" + std::to_string(size) + "\"";
}

// The data argument lands inside the opening tag, so it has to bring its attributes, the closing
// bracket and then the contents.
std::string layer(const std::string& data, int size = 2) {
  return "<layer name=\"floor\"" + sized(size) + "><data " + data + "</data></layer>";
}

std::string mapOf(const std::string& contents, int size = 2) {
  return R"(<map tilewidth="16" tileheight="16")" + sized(size) + ">" + contents + "</map>";
}

struct TileMaps : testing::Test, test::TestHost {
  TileMaps() { files.assets["tiles.png"] = test::fakePicture(32, 32); }

  TileMap* load(const std::string& text) {
    // The number of assets grows with each new map, so a test that loads several gets a new path
    // for each and does not meet an earlier map under the same name.
    const std::string path = "maps/" + std::to_string(files.assets.size()) + ".tmx";
    files.assets[path] = text;
    return TileMap::create(path);
  }
};

TEST_F(TileMaps, EveryEncodingGivesTheSameTiles) {
  // The last tile, 2147483651, is the top bit plus 3, so it also shows that ids are read as
  // unsigned. The stray line breaks, spaces and trailing comma are part of the test.
  const std::string encodings[] = {
      "encoding=\"csv\">\n1,2,\n0,2147483651\n",
      R"(encoding="base64"> AQAAAAIAAAAAAAAAAwAAgA== )",
      kZlibData,
      R"(encoding="base64" compression="gzip">H4sIAAAAAAACA2NkYGBgYoAAZgaGBgCVaOVREAAAAA==)",
      R"(><tile gid="1"/><tile gid="2"/><tile/><tile gid="2147483651"/>)",
  };
  for (const std::string& data : encodings) {
    const TileMap* map = load(mapOf(kTileSet + layer(data)));
    ASSERT_TRUE(map) << data;
    EXPECT_THAT(map->getLayer("floor")->getData().tiles, ElementsAre(1, 2, 0, tmx::kFlipHorizontal | 3));
  }
}

TEST_F(TileMaps, AnExternalTileSetFindsItsPictureBesideItself) {
  files.assets["sets/b.tsx"] =
      R"(<tileset tilewidth="16" tileheight="16" margin="1" spacing="2"><image source="b.png"/></tileset>)";
  files.assets["sets/b.png"] = test::fakePicture(36, 36);
  const TileMap* map = load(mapOf(kTileSet + R"(<tileset firstgid="5" source="../sets/b.tsx"/>)" +
                                  layer(R"(encoding="csv">0,8,0,99)")));
  ASSERT_TRUE(map);
  EXPECT_EQ(map->getLayer("floor")->getFirstTileId(), 5u);
  const auto quads = quadsOf(*map);
  ASSERT_EQ(quads.size(), 1u);
  // Tile 8 is the fourth of the set that starts at 5, so it sits in column 1, row 1 of the
  // picture. With a margin of 1 and a step of 16 + 2 it starts at 19, and its centre is 27. Tile
  // 99 lies past the end of the set and draws nothing.
  EXPECT_EQ(quads[0].source.center(), (Vec2{27, 27}));
  EXPECT_EQ(quads[0].corners[0], (Vec2{16, 16}));
}

TEST_F(TileMaps, ObjectsAreFlippedUpwardAndTheirPropertiesReadAsAnyType) {
  const TileMap* map = load(mapOf(R"(<objectgroup name="info">
    <object name="box" type="7" x="1.5" y="2" width="4" height="6"><properties>
      <property name="speed" value="-2.75"/><property name="off" value="false"/>
      <property name="data">{"a": 1}</property></properties></object>
    <object class="8" x="0" y="10"><polyline points="0,0 3.5,4"/></object>
    <object gid="1" y="10" height="16"><properties><property name="type" value="9"/></properties></object>
  </objectgroup>)"));
  const tmx::ObjectGroup& group = *map->getData().findObjectGroup("info");
  const MapObject& box = *group.findObject("box");
  // The map is 32 high and files measure downward, so the box's lower edge is 32 - 2 - 6 = 24. An
  // object with a gid is placed by its bottom edge, so the third one gives 32 - 10 = 22 without
  // subtracting its height.
  EXPECT_EQ(box.getPosition(), (Vec2{1.5f, 24}));
  // The fraction is cut off toward zero; rounding down would give -3.
  EXPECT_EQ(box.getInt("speed"), -2);
  EXPECT_EQ(box.getFloat("speed"), -2.75f);
  EXPECT_TRUE(box.getBool("speed"));
  EXPECT_FALSE(box.getBool("off") || box.getBool("missing") || box.getInt("name"));
  EXPECT_EQ(box.getText("data"), R"({"a": 1})");
  EXPECT_THAT(group.objects[1].polyline, ElementsAre(Vec2{0, 0}, Vec2{3.5f, 4}));
  EXPECT_EQ(group.objects[2].getFloat("y"), 22);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(group.objects[i].getInt("type"), 7 + i);
}

TEST_F(TileMaps, FlipBitsTurnTheTile) {
  // Where the picture's top-left corner ends up, and its top-right corner.
  const std::tuple<tmx::Tile, Vec2, Vec2> cases[] = {
      {0, {0, 16}, {16, 16}},
      {tmx::kFlipHorizontal, {16, 16}, {0, 16}},
      {tmx::kFlipVertical, {0, 0}, {16, 0}},
      {tmx::kFlipDiagonal, {0, 16}, {0, 0}},
      {tmx::kFlipDiagonal | tmx::kFlipHorizontal, {16, 16}, {16, 0}},  // A quarter turn clockwise.
  };
  // The diagonal flip swaps the top right and bottom left corners and comes before the horizontal
  // one. Together they send the top left corner to 16, 16; in the opposite order it would end at
  // 0, 0.
  for (const auto& [flags, topLeft, topRight] : cases) {
    const auto quads =
        quadsOf(*load(mapOf(kTileSet + layer("encoding=\"csv\">" + std::to_string(flags | 1), 1))));
    EXPECT_EQ(quads.at(0).corners[3], topLeft) << flags;
    EXPECT_EQ(quads.at(0).corners[2], topRight) << flags;
  }
}

TEST_F(TileMaps, FarFromTheOriginOnlyVisibleTilesAreDrawnAndTheyMeetExactly) {
  std::string csv = "encoding=\"csv\">";
  for (int i = 0; i < 100 * 100; ++i) csv += "1,";
  TileMap* map = load(mapOf(kTileSet + layer(csv, 100), 100));
  map->setPosition({320000, 320000});
  auto* world = makeNode<Node>();
  world->setPosition({-320100.03f, -320200.03f});
  world->addChild(map);

  const auto quads = quadsOf(*world);
  // The view starts partway into a tile, so one more column and row show than would fit exactly:
  // 33 by 25 quads.
  constexpr size_t kColumns = 512 / 16 + 1;
  ASSERT_EQ(quads.size(), kColumns * (384 / 16 + 1));
  for (size_t i = 0; i + kColumns < quads.size(); ++i) {
    // The comparison is exact because corners that differ by a rounding error would leave visible
    // seams. The bottom left corner is matched with the top left corner of the tile below, and the
    // last column has no neighbour to its right.
    ASSERT_EQ(quads[i].corners[0], quads[i + kColumns].corners[3]);
    ASSERT_TRUE((i + 1) % kColumns == 0 || quads[i].corners[1] == quads[i + 1].corners[0]);
  }
}

TEST_F(TileMaps, AMalformedMapGivesNullAndOneLogLine) {
  // The zlib data holds four tiles, which fits none of the sizes given with it. The largest of
  // them still fits in an int, but its square does not.
  const std::string maps[] = {
      "",
      "<tileset/>",
      mapOf("", -1),
      R"(<map orientation="isometric" width="1" height="1" tilewidth="1" tileheight="1"/>)",
      mapOf(layer(R"(encoding="csv">1,2,3)")),
      mapOf(layer(R"(encoding="csv">1,2,x,4)")),
      mapOf(layer(R"(encoding="base64">!!!!)")),
      mapOf(layer(R"(encoding="base64" compression="zstd">AAAA)")),
      mapOf(layer(kZlibData, 1)),
      mapOf(layer(kZlibData, 3)),
      mapOf(layer(kZlibData, 4096)),
      mapOf(layer(kZlibData, 2000000000)),
      mapOf(R"(<tileset firstgid="1" source="gone.tsx"/>)"),
      mapOf(R"(<tileset tilewidth="16" tileheight="16"><image source="gone.png"/></tileset>)"),
      mapOf(R"(<tileset tilewidth="0" tileheight="16"><image source="../tiles.png"/></tileset>)"),
  };
  for (const std::string& text : maps) {
    log.lines.clear();
    EXPECT_FALSE(load(text)) << text;
    EXPECT_EQ(log.lines.size(), 1u) << text;
  }
}

}  // namespace
