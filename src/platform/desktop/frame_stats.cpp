/*
 * Counts frames and draws the figures as text made of plain squares, so it needs no texture.
 * countFrame() refreshes the rate about twice a second, and draw() shows the latest one beside the
 * counts it is given.
 */
#include "platform/desktop/frame_stats.h"

#include <string_view>

namespace platform {
namespace {

constexpr double kAveragedSeconds = 0.5;

// Glyphs of 3 x 5 dots, in octal: each digit is a row, from the top.
constexpr std::string_view kLetters = "0123456789ACDFLPQSU";
// Entry n belongs to character n of kLetters, so the two must change together.
constexpr std::array<int, kLetters.size()> kGlyphs{075557, 026227, 071747, 071717, 055711, 074717, 074757,
                                                   071111, 075757, 075717, 025755, 034443, 065556, 074644,
                                                   044447, 065644, 025563, 034216, 055557};
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr float kAdvance = kGlyphWidth + 1;

void fill(Renderer& renderer, const Rect& rect, Color color) {
  renderer.draw({.corners = cornersOf(rect, {}), .color = color});
}

void drawLetter(Renderer& renderer, char letter, Vec2 bottomLeft) {
  const size_t index = kLetters.find(letter);
  // A space has no glyph and only moves the pen on.
  if (index == std::string_view::npos) return;
  for (int dot = 0; dot < kGlyphWidth * kGlyphHeight; ++dot) {
    // Bit 0 is the bottom right dot. Bit 14 gives column 3 - 1 - 2 = 0 and row 4, the top left.
    const int column = kGlyphWidth - 1 - dot % kGlyphWidth;
    const int row = dot / kGlyphWidth;
    const Vec2 offset{static_cast<float>(column), static_cast<float>(row)};
    if (kGlyphs[index] >> dot & 1) fill(renderer, {bottomLeft + offset, {1, 1}}, kWhite);
  }
}

}  // namespace

void FrameStats::countFrame(double now) {
  ++frames_;
  if (now - countingSince_ < kAveragedSeconds) return;
  // Divides by the time that really passed: 31 frames in 0.52 seconds give 60.
  framesPerSecond_ = static_cast<int>(std::lround(frames_ / (now - countingSince_)));
  countingSince_ = now;
  frames_ = 0;
}

void FrameStats::draw(Renderer& renderer, Vec2 bottomLeft, GlRenderer::Counts counts) const {
  const std::string text = std::to_string(framesPerSecond_) + " FPS  " + std::to_string(counts.drawCalls) +
                           " CALLS  " + std::to_string(counts.quads) + " QUADS";
  // Ten characters need 41 by 7, which leaves a border of one dot on each side.
  fill(renderer, {bottomLeft, {text.size() * kAdvance + 1, kGlyphHeight + 2}}, kBlack);
  Vec2 pen = bottomLeft + Vec2{1, 1};
  for (const char letter : text) {
    drawLetter(renderer, letter, pen);
    pen.x += kAdvance;
  }
}

}  // namespace platform
