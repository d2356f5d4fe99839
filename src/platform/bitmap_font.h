#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/graphics.h"

// A font in the BMFont text format.
struct BitmapFont {
  struct Glyph {
    Rect source;
    Vec2 offset;  // Of its top left from the pen, which is at the top of the line; y points down.
    float advance = 0;
    int page = 0;
  };

  // Null, and a log line, when the file or one of its pictures is missing or malformed.
  static std::shared_ptr<const BitmapFont> load(const std::string& path);

  const Glyph* findGlyph(char32_t character) const;
  float getKerning(char32_t first, char32_t second) const;

  float lineHeight = 0;
  std::map<int, std::shared_ptr<platform::Texture>> pages;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};
