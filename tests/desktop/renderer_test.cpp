/*
 * Draws small scenes offscreen and reads the pixels back, or counts the draw calls and quads that
 * window.draw() reports. Nearly all scenes use one picture of four coloured squares, so a colour
 * tells which part landed where. The tests cover placing and blending, the picture at design
 * resolution against drawing at full size, the joining of quads into batches, and files that
 * cannot be loaded.
 */
#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "desktop/offscreen_host.h"
#include "platform/color_layer.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"
#include "platform/tile_map.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Rgb = std::uint32_t;
// Squares on whole points are drawn at the design resolution, and that picture is scaled up in a call.
constexpr int kScalingUp = 1;
constexpr Rgb kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhiteRgb = 0xffffff, kNothing = 0;

// The only glyph, A, is the white square, so a label shows its own colour. It is 8 wide but
// advances 12, which leaves a gap of 4 between letters.
constexpr char kFont[] = R"(common lineHeight=8 base=8 pages=1
page id=0 file="squares.png"
char id=65 x=8 y=8 width=8 height=8 xoffset=0 yoffset=0 xadvance=12 page=0
)";

// A square map whose tile numbers run row by row from the top: 1 to 4 are red, green, blue and
// white, and 0 leaves the cell empty.
std::string mapOf(int side, const std::string& tiles) {
  const std::string size = " width='" + std::to_string(side) + "' height='" + std::to_string(side) + "'";
  return "<map tilewidth='8' tileheight='8'" + size +
         "><tileset firstgid='1' tilewidth='8' tileheight='8'><image source='squares.png'/></tileset>"
         "<layer name='floor'" +
         size + "><data encoding='csv'>" + tiles + "</data></layer></map>";
}

struct Renderer : testing::Test, test::OffscreenHost {
  // The one picture is four squares of 8: red and green above, blue and white below.
  Renderer() {
    const platform::SdlPtr<SDL_Surface, SDL_FreeSurface> picture(
        SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int i = 0; const Rgb color : {kRed, kGreen, kBlue, kWhiteRgb}) {
      const SDL_Rect square{i % 2 * 8, i / 2 * 8, 8, 8};
      SDL_FillRect(picture.get(), &square, 0xff000000 | color);
      ++i;
    }
    // The memory stream cannot grow, so the buffer is larger than the PNG needs. The zeros left
    // behind it do no harm, as a PNG marks its own end.
    std::string png(4096, '\0');
    IMG_SavePNG_RW(picture.get(), SDL_RWFromMem(png.data(), png.size()), SDL_TRUE);
    // Has to be in place before the texture is asked for by that name.
    files.assets["squares.png"] = png;
    squares = spriteCache().getTexture("squares.png");
    // Smoothing would mix neighbouring squares and spoil the exact comparisons of colours.
    squares->setFilter(platform::Texture::Filter::kNearest);
  }

  // The squares cover 16 x 16 points around the position, and later ones are drawn over earlier
  // ones. The scene owns the sprite; the returned pointer is for further settings.
  Sprite* addSquares(Vec2 position) {
    Sprite* sprite = Sprite::createFromFile("squares.png");
    sprite->setPosition(position);
    sprite->setShader(spriteCache().getShader("sh/f.fsh"));
    scene->addChild(sprite);
    return sprite;
  }

  static Rgb colorAt(Vec2 point) {
    std::uint8_t rgba[4];
    // OpenGL counts rows from the bottom, as points do, so doubling is enough: point (4, 12) is
    // pixel (8, 24). It reads whatever frame was drawn last.
    glReadPixels(point.x * 2, point.y * 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
  }

  // Top left, top right, bottom left, bottom right.
  static std::vector<Rgb> colorsAround(Vec2 center) {
    return {colorAt(center + Vec2{-4, 4}), colorAt(center + Vec2{4, 4}), colorAt(center + Vec2{-4, -4}),
            colorAt(center + Vec2{4, -4})};
  }

  static std::vector<std::uint8_t> readFrame() {
    // Four pixels a point and four bytes a pixel: 64 * 48 * 4 * 4 is 49152.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kPoints.width * kPoints.height) * 4 * 4);
    glReadPixels(0, 0, kPoints.width * 2, kPoints.height * 2, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }

  // Every quad drawn on the frame as it comes.
  std::vector<std::uint8_t> drawAtFullSize() {
    fullSize->beginFrame(window.getFrameSize(), director.getVisibleRect());
    director.draw(*fullSize);
    fullSize->flush();
    return readFrame();
  }

  std::shared_ptr<platform::Texture> squares;
  std::unique_ptr<platform::GlRenderer> fullSize = platform::GlRenderer::create(false);
};

TEST_F(Renderer, DrawsAMapATintedSpriteAndALabel) {
  files.assets["map.tmx"] = mapOf(2, "3,2,0,1");
  files.assets["font.fnt"] = kFont;
  scene->addChild(TileMap::create("map.tmx"));
  addSquares({28, 8})->setAdditiveColor({0, 0, 1, 0});
  addSquares({48, 8})->setRotation(90);
  Label* label = Label::create("font.fnt", "AA");
  label->setAnchorPoint({});
  label->setPosition({0, 32});
  label->setColor({255, 255, 0});
  scene->addChild(label);

  window.draw(director);
  EXPECT_THAT(colorsAround({8, 8}), ElementsAre(kBlue, kGreen, kNothing, kRed));
  // The added blue turns red to magenta and green to cyan, while blue and white are already full
  // and stay as they are.
  EXPECT_THAT(colorsAround({28, 8}), ElementsAre(kRed | kBlue, kGreen | kBlue, kBlue, kWhiteRgb));
  // A turn of 90 is clockwise: red moves from the top left to the top right, and blue takes its
  // place.
  EXPECT_THAT(colorsAround({48, 8}), ElementsAre(kBlue, kRed, kWhiteRgb, kGreen));
  // The letters cover 0 to 8 and 12 to 20, so 4 and 16 are inside them and 10 lies in the gap.
  EXPECT_THAT((std::vector{colorAt({4, 36}), colorAt({10, 36}), colorAt({16, 36})}),
              ElementsAre(kRed | kGreen, kNothing, kRed | kGreen));
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Renderer, BlendsByOpacity) {
  addSquares({8, 8});
  scene->addChild(makeNode<ColorLayer>(Color{0, 0, 255}, 51));
  window.draw(director);
  // 51 of 255 is a fifth: red keeps 204, or 0xcc, and blue gains 51, or 0x33.
  EXPECT_EQ(colorAt({4, 12}), 0xcc0033u);
}

// The design resolution holds only what would look the same there: the background, the squares on whole
// points and what lies between them, but neither the squares between points nor the stretched ones.
TEST_F(Renderer, ShowsEveryPixelAsIfDrawnAtFullSize) {
  constexpr Rgb kSky = 0x102030;
  scene->addChild(makeNode<ColorLayer>(Color{0x10, 0x20, 0x30}));
  addSquares({8, 8});
  addSquares({28.5f, 8});
  addSquares({8, 36})->setScale(1.3f);
  addSquares({48, 8})->setOpacity(51);

  // The second frame must look like the first, so nothing may carry over between them.
  for (const int frame : {0, 1}) {
    SCOPED_TRACE(frame);
    window.draw(director);
    EXPECT_THAT(colorsAround({8, 8}), ElementsAre(kRed, kGreen, kBlue, kWhiteRgb));
    // The half point's pixel on either side of the left edge.
    EXPECT_EQ(colorAt({20, 12}), kSky);
    // The left edge is at 28.5 - 8 = 20.5, which is the second pixel of point 20.
    EXPECT_EQ(colorAt({20.5f, 12}), kRed);
    // The stretched squares meet 10.4 points from their left edge, at 7.6 here.
    EXPECT_EQ(colorAt({7.5f, 40}), kRed);
    EXPECT_EQ(colorAt({8, 40}), kGreen);
    // A fifth of red over four fifths of the sky: 0x10 gives 12.8 + 51, about 0x40, while 0x20 and
    // 0x30 shrink to 0x1a and 0x26.
    EXPECT_EQ(colorAt({44, 12}), 0x401a26u);
  }
}

// Quads after one between points stay at the design resolution where they lie clear of it, and still
// cover it where they do not: a layer over the whole frame, a square that overlaps it and one beside it.
TEST_F(Renderer, QuadsAfterOneBetweenPointsStillCoverIt) {
  scene->addChild(makeNode<ColorLayer>(Color{0x10, 0x20, 0x30}));
  addSquares({8, 8});
  Sprite* between = addSquares({28.5f, 8});
  scene->addChild(makeNode<ColorLayer>(Color{0, 0, 255}, 51));
  addSquares({36, 8})->setOpacity(153);
  addSquares({8, 36});
  Sprite* stretched = addSquares({48, 34});
  stretched->setScale(1.3f);
  addSquares({52, 40});

  // On a half point, off the pixel grid altogether, and partly outside the frame on the left.
  for (const Vec2 at : {Vec2{28.5f, 8}, Vec2{28.25f, 8.5f}, Vec2{-7.5f, 30}}) {
    SCOPED_TRACE(at.x);
    between->setPosition(at);
    // Copied before the window draws, since both draw to the same frame.
    const auto expected = drawAtFullSize();
    window.draw(director);
    EXPECT_TRUE(readFrame() == expected);
  }
}

TEST_F(Renderer, OnlyASpriteThatFlashesEndsABatch) {
  addSquares({8, 8})->setShader(nullptr);
  Sprite* middle = addSquares({8, 8});
  addSquares({8, 8})->setColor(kBlack);
  // This one flashes too, but lies outside the frame and so must not cost a call.
  addSquares({-100, 8})->setAdditiveColor({1, 1, 1, 0});
  EXPECT_EQ(window.draw(director).drawCalls, 1 + kScalingUp);
  middle->setAdditiveColor({1, 1, 1, 0});
  // All three lie on one another, so the flashing one needs a call between what is below it and
  // what is above.
  EXPECT_EQ(window.draw(director).drawCalls, 3 + kScalingUp);
}

TEST_F(Renderer, AQuadJoinsAnEarlierBatchOnlyWhereThatCannotShow) {
  addSquares({8, 8});
  addSquares({48, 8})->setAdditiveColor({1, 1, 1, 0});
  Sprite* last = addSquares({8, 36});
  // The last square is clear of the flashing one, so it can be drawn early, along with the first.
  EXPECT_EQ(window.draw(director).drawCalls, 2 + kScalingUp);
  last->setPosition({56, 8});
  // Now it covers 48 to 64 and the flashing one 40 to 56. Joining the first batch would put it
  // underneath, so it needs a call of its own.
  EXPECT_EQ(window.draw(director).drawCalls, 3 + kScalingUp);
  EXPECT_THAT(colorsAround({48, 8}), ElementsAre(kWhiteRgb, kRed, kWhiteRgb, kBlue));
}

TEST_F(Renderer, DrawsMoreQuadsThanOneCallHolds) {
  for (int i = 0; i < 5000; ++i) addSquares({8, 8});
  addSquares({40, 8});
  EXPECT_EQ(window.draw(director).quads, 5001);
  // The square added last stands apart from the pile, so its colour shows that the quads beyond
  // the first call are drawn as well.
  EXPECT_EQ(colorAt({36, 12}), kRed);
}

TEST_F(Renderer, AMapFarFromTheOriginShowsNoSeams) {
  std::string tiles = "2";
  for (int i = 1; i < 12 * 12; ++i) tiles += ",2";
  files.assets["map.tmx"] = mapOf(12, tiles);
  // Around 320000 neighbouring floats are 1/32 apart, which is also the step by which the world
  // moves below. Tile corners rounded differently would open gaps.
  constexpr Vec2 kFarOut{320000, 320000};
  auto* world = makeNode<Node>();
  TileMap* map = TileMap::create("map.tmx");
  map->setPosition(kFarOut);
  world->addChild(map);
  scene->addChild(world);

  for (int step = 0; step < 32; ++step) {
    // Cancels the map's distance and leaves it 1 to 2 points off the corner. Its 96 points still
    // cover the frame.
    world->setPosition(-kFarOut - Vec2{1, 1} * (1 + step / 32.f));
    window.draw(director);
    // Half a point is one pixel, so the diagonal is read without a break and crosses the joins of
    // both rows and columns.
    for (float at = 0; at < kPoints.height; at += 0.5f) ASSERT_EQ(colorAt({at, at}), kGreen) << step;
  }
}

TEST_F(Renderer, BadPicturesAndShadersAreNamedOnce) {
  files.assets["bad.png"] = "not a picture";
  files.assets["empty.png"] = "";
  files.assets["bad.fsh"] = "void main() { oops }";
  EXPECT_FALSE(window.loadTexture("bad.png") || window.loadTexture("bad.png") ||
               window.loadTexture("empty.png"));
  EXPECT_FALSE(window.loadShader("bad.fsh") || window.loadShader("bad.fsh"));
  // Five failed loads leave three lines, as a second try at the same name adds none.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("bad.png"), HasSubstr("empty.png"), HasSubstr("bad.fsh")));
}

}  // namespace
