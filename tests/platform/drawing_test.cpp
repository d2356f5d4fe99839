/*
 * Checks the quads that sprites, labels, colour layers and lines hand to the renderer, and how
 * sheets and fonts cope with bad data. Files are put in memory under made-up paths, loaded through
 * the usual calls and judged by quad corners, colours and log lines. Loaded sheets are remembered
 * by path, so each bad text is given a path of its own.
 */
#include <gmock/gmock.h>

#include "platform/color_layer.h"
#include "platform/label.h"
#include "platform/line_node.h"
#include "platform/sprite_cache.h"
#include "support/recorded_renderer.h"
#include "support/test_host.h"

using test::quadsOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Letter offsets count down from the top of the 10-point line: A starts 2 below it and is 6 high,
// so its bottom edge is 10 - 2 - 6 = 2 above the line's bottom.
constexpr char kFont[] = R"(info face="Some font" size=8
common lineHeight=10 base=8 pages=1
page id=0 file="the font.png"
char id=65 x=0 y=0 width=4 height=6 xoffset=1 yoffset=2 xadvance=6 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0
char id=12354 x=8 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0
kerning first=65 second=12354 amount=-1
)";

// good.png is well formed whatever is passed in; only the frame of hero.png varies, so a test can
// tell whether one bad frame spoils the whole sheet.
std::string sheet(const std::string& frame) {
  return "<plist><dict><key>frames</key><dict>"
         "<key>good.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>"
         "<key>hero.png</key><dict><key>frame</key><string>" +
         frame +
         "</string></dict></dict>"
         "<key>metadata</key><dict><key>textureFileName</key><string>the "
         "font.png</string></dict></dict></plist>";
}

struct Drawing : testing::Test, test::TestHost {
  Drawing() {
    files.assets["x/font.fnt"] = kFont;
    files.assets["x/the font.png"] = test::fakePicture(32, 32);
  }

  // The bottom-left corner of each letter.
  static std::vector<Vec2> letters(Label* label) {
    // With the anchor at zero the corners are measured from the label's own bottom-left corner.
    label->setAnchorPoint({});
    std::vector<Vec2> corners;
    for (const auto& quad : quadsOf(*label)) corners.push_back(quad.corners[0]);
    return corners;
  }
};

TEST_F(Drawing, ASheetAddsItsFramesOnce) {
  files.assets["x/sheet.plist"] = sheet("{{2, 4},{8,16}}");
  ASSERT_TRUE(spriteCache().addSheet("x/sheet.plist"));
  const SpriteFrame* frame = spriteCache().getFrame("hero.png");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->rect, (Rect{{2, 4}, {8, 16}}));
  EXPECT_TRUE(spriteCache().addSheet("x/sheet.plist"));
  // The same pointer shows that the second call kept the frames, so pointers handed out earlier
  // stay good.
  EXPECT_EQ(spriteCache().getFrame("hero.png"), frame);
}

TEST_F(Drawing, ABadSheetAddsNothingAndIsLoggedOnce) {
  for (const std::string& text : {sheet("{{2,4}}"), sheet("{{0,0},{nan,1}}"), sheet("").substr(0, 60),
                                  std::string("<plist/>"), std::string()}) {
    // The length of the text serves as the name; the five lengths differ, so no path is met twice.
    const std::string path = "x/" + std::to_string(text.size()) + ".plist";
    files.assets[path] = text;
    log.lines.clear();
    // Both calls must fail, and since the first one does, the second is made as well. One log line
    // for the two means that the failure is remembered.
    EXPECT_FALSE(spriteCache().addSheet(path) || spriteCache().addSheet(path)) << text;
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(path)));
  }
  // Even the well-formed frame of a bad sheet must not have been added.
  EXPECT_FALSE(spriteCache().getFrame("good.png"));
}

TEST_F(Drawing, ALabelAlignsAndSpacesItsLines) {
  const std::pair<Label::Align, float> cases[] = {
      {Label::Align::kLeft, 1}, {Label::Align::kCenter, 5}, {Label::Align::kRight, 9}};
  for (const auto& [align, secondLineX] : cases) {
    Label* label = Label::create("x/font.fnt", "Aあ\nA", align);
    label->setLineSpacing(5);
    // The first line is 6 - 1 + 9 = 14 wide, with the kerning taken off, and two lines of 10 with
    // 5 between them are 25 high.
    EXPECT_EQ(label->getContentSize(), (Size{14, 25}));
    // The second line is 6 wide, which leaves 8 to share out: the letter starts at 1, 4 + 1 = 5 or
    // 8 + 1 = 9.
    EXPECT_THAT(letters(label), ElementsAre(Vec2{1, 17}, Vec2{5, 17}, Vec2{secondLineX, 2}));
  }
}

TEST_F(Drawing, ALabelLeavesOutUnknownCharactersAndBrokenBytes) {
  Label* label = Label::create("x/font.fnt", "");
  // The literal is split because an A right after \xFF would be read as another hex digit. Of all
  // the bytes, the space and the A survive: 3 for the space plus the offset of 1 puts the A at 4.
  label->setString(
      "?\xE3\x81 \x81\xFF"
      "A\xE3");
  EXPECT_THAT(letters(label), ElementsAre(Vec2{4, 2}));
}

TEST_F(Drawing, AShadowLiesBehindTheTextAndFadesWithIt) {
  Label* label = Label::create("x/font.fnt", "A");
  label->enableShadow(kBlack, {1, -1});
  label->setOpacity(100);
  // Quads come in drawing order, so the shadow, moved by 1, -1, is listed before the letter.
  EXPECT_THAT(letters(label), ElementsAre(Vec2{2, 1}, Vec2{1, 2}));
  EXPECT_EQ(quadsOf(*label)[0].color, kBlack);
  EXPECT_EQ(quadsOf(*label)[0].opacity, 100);
}

TEST_F(Drawing, ABadFontGivesNoLabelAndOneLogLine) {
  int number = 0;
  for (const char* text :
       {"", "common lineHeight=10\nchar id=65 page=3", "page id=0 file=\"gone.png", "=\"=="}) {
    // A fresh path for each text keeps an earlier failure from hiding the log line expected here.
    const std::string path = "x/" + std::to_string(++number) + ".fnt";
    files.assets[path] = text;
    log.lines.clear();
    EXPECT_FALSE(Label::create(path, "A")) << text;
    EXPECT_EQ(log.lines.size(), 1u) << text;
  }
}

TEST_F(Drawing, AColorLayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
  auto* layer = makeNode<ColorLayer>(kBlack);
  layer->setContentSize({40, 20});
  layer->setPosition({100, 100});
  EXPECT_EQ(quadsOf(*layer)[0].corners[0], (Vec2{100, 100}));
  layer->setScale(2);
  // The centre stays at 120, 110 while the size grows to 80 by 40, so the corner moves to 80, 90.
  EXPECT_EQ(quadsOf(*layer)[0].corners[0], (Vec2{80, 90}));
  EXPECT_EQ(quadsOf(*layer)[0].corners[2], (Vec2{160, 130}));
}

TEST_F(Drawing, APolygonIsClosedAndOnePointWide) {
  auto* lines = makeNode<LineNode>();
  lines->addPolygon(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}}, kWhite);
  const auto quads = quadsOf(*lines);
  // Three points give three edges, the last one leading back to the start.
  ASSERT_EQ(quads.size(), 3u);
  // The edge along y = 0 is widened by half a point to each side.
  EXPECT_THAT(quads[0].corners, ElementsAre(Vec2{0, -0.5f}, Vec2{10, -0.5f}, Vec2{10, 0.5f}, Vec2{0, 0.5f}));
}

}  // namespace
