/*
 * Turns UTF-8 text into placed glyph quads, so that drawing need not look at the text again.
 * Construction and each change of text or line spacing go through layOut(), which decodes the
 * lines, measures them, sets the content size and refills letters_. draw() then walks letters_,
 * once more if there is a shadow. Measuring and placing share walkLine(), which keeps widths and
 * pen positions in agreement.
 */
#include "platform/label.h"

#include <algorithm>
#include <bit>

#include "platform/bitmap_font.h"
#include "platform/sprite_cache.h"

namespace {

// Bytes that are not part of a well-formed character are dropped.
std::vector<std::u32string> decodeLines(std::string_view utf8) {
  std::vector<std::u32string> lines(1);
  char32_t character = 0;
  int bytesToCome = 0;
  for (const unsigned char byte : utf8) {
    // The leading one bits give the byte's role: none for ASCII, one for a continuation, more for
    // the start of a longer character. For C3 A9, C3 leaves 3 with one byte to come, and A9 makes
    // 3 << 6 | 0x29 = 0xE9. A new start drops an unfinished character.
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes != 1) {
      character = byte & (0x7F >> leadingOnes);
      bytesToCome = std::max(leadingOnes - 1, 0);
    } else if (bytesToCome > 0) {
      character = character << 6 | (byte & 0x3F);
      --bytesToCome;
    } else {
      continue;
    }
    if (bytesToCome > 0) continue;
    if (character == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += character;
    }
  }
  return lines;
}

// Calls place(glyph, penX) for each glyph of the line, and gives the line's width.
template <class Place>
float walkLine(const BitmapFont& font, const std::u32string& line, Place place) {
  float pen = 0;
  char32_t previous = 0;
  for (const char32_t character : line) {
    const BitmapFont::Glyph* glyph = font.findGlyph(character);
    // A missing glyph leaves previous as it was, so the glyphs on either side are kerned as
    // neighbours.
    if (!glyph) continue;
    pen += font.getKerning(std::exchange(previous, character), character);
    place(*glyph, pen);
    pen += glyph->advance;
  }
  return pen;
}

float indent(Label::Align align, float spareWidth) {
  if (align == Label::Align::kLeft) return 0;
  // Whole points keep the lines on one pixel grid.
  return align == Label::Align::kCenter ? std::floor(spareWidth / 2) : spareWidth;
}

}  // namespace

Label* Label::create(const std::string& fontPath, std::string text, Align align) {
  auto font = spriteCache().getFont(fontPath);
  return font ? makeNode<Label>(std::move(font), std::move(text), align) : nullptr;
}

Label::Label(std::shared_ptr<const BitmapFont> font, std::string text, Align align)
    : font_(std::move(font)), text_(std::move(text)), align_(align) {
  setAnchorPoint({0.5f, 0.5f});
  layOut();
}

void Label::setString(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  layOut();
}

void Label::setPixelSharp() {
  for (const auto& [id, page] : font_->pages) page->setFilter(platform::Texture::Filter::kNearest);
}

void Label::layOut() {
  const auto lines = decodeLines(text_);
  std::vector<float> widths;
  widths.reserve(lines.size());
  for (const auto& line : lines) widths.push_back(walkLine(*font_, line, [](const auto&, float) {}));
  const float linePitch = font_->lineHeight + lineSpacing_;
  // The last line has no spacing after it: with line height 20 and spacing 4, three lines take 24
  // * 3 - 4 = 68. Even empty text decodes to one line, so there is always a width to take the
  // maximum of.
  const Size size{std::ranges::max(widths), linePitch * lines.size() - lineSpacing_};
  Node::setContentSize(size);

  letters_.clear();
  for (size_t row = 0; row < lines.size(); ++row) {
    const float left = indent(align_, size.width - widths[row]);
    const float top = size.height - linePitch * row;
    walkLine(*font_, lines[row], [&](const BitmapFont::Glyph& glyph, float pen) {
      // A glyph without area gets no quad, but walkLine() still advances the pen past it.
      if (glyph.source.size.width <= 0 || glyph.source.size.height <= 0) return;
      // The position is the quad's bottom left, while glyph offsets count down from the line's
      // top.
      const Vec2 position{left + pen + glyph.offset.x, top - glyph.offset.y - glyph.source.size.height};
      letters_.push_back({font_->pages.at(glyph.page).get(), glyph.source, position});
    });
  }
}

void Label::draw(platform::Renderer& renderer, const Transform& toScreen) const {
  if (getOpacity() == 0) return;
  // Drawn first to lie underneath. The offset is applied inside the label's transform, so it
  // scales and turns with the label.
  if (shadow_)
    drawLetters(renderer, toScreen * Transform{.tx = shadow_->offset.x, .ty = shadow_->offset.y},
                shadow_->color);
  drawLetters(renderer, toScreen, getColor());
}

void Label::drawLetters(platform::Renderer& renderer, const Transform& toScreen, Color color) const {
  for (const Letter& letter : letters_) {
    renderer.draw({.corners = platform::cornersOf({letter.position, letter.source.size}, toScreen),
                   .texture = letter.texture,
                   .source = letter.source,
                   .color = color,
                   .opacity = getOpacity()});
  }
}
