/*
 * Reads a font's text description into tables for lookup. Each line is split into fields, and its
 * first word decides what they fill; lines with other first words are skipped. The font is checked
 * as a whole once all lines are read.
 */
#include "platform/bitmap_font.h"

#include <sstream>

#include "platform/asset_reader.h"
#include "platform/properties.h"

using platform::BadAsset;

namespace {

// The key=value and key="some value" pairs of a line.
Properties parseFields(std::string_view line) {
  Properties fields;
  for (size_t equals; (equals = line.find('=')) != line.npos;) {
    std::string_view key = line.substr(0, equals);
    // In "char id=65" the text before the sign is "char id", and the key is what follows the last
    // blank. With no blank, npos + 1 wraps to 0 and the key stays whole.
    key.remove_prefix(key.find_last_of(" \t") + 1);
    line.remove_prefix(equals + 1);
    const bool quoted = line.starts_with('"');
    if (quoted) line.remove_prefix(1);
    // A quoted value may hold blanks and equals signs. Its closing quote stays in the line and is
    // dropped with the next key's prefix, as long as a blank follows.
    const std::string_view value = line.substr(0, line.find_first_of(quoted ? "\"" : " \t\r"));
    fields.set(std::string(key), std::string(value));
    line.remove_prefix(value.size());
  }
  return fields;
}

BitmapFont::Glyph parseGlyph(const Properties& fields) {
  return {.source = {{fields.getFloat("x"), fields.getFloat("y")},
                     {fields.getFloat("width"), fields.getFloat("height")}},
          .offset = {fields.getFloat("xoffset"), fields.getFloat("yoffset")},
          .advance = fields.getFloat("xadvance"),
          .page = fields.getInt("page")};
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
  return platform::parseAsset(path, [&](const std::string& text) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const Properties fields = parseFields(line);
      if (line.starts_with("common ")) {
        font->lineHeight = fields.getFloat("lineHeight");
      } else if (line.starts_with("page ")) {
        font->pages[fields.getInt("id")] =
            platform::requireTexture(platform::pathBeside(path, fields.getText("file")));
      } else if (line.starts_with("char ")) {
        font->glyphs[fields.getInt("id")] = parseGlyph(fields);
      } else if (line.starts_with("kerning ")) {
        font->kernings[{fields.getInt("first"), fields.getInt("second")}] = fields.getFloat("amount");
      }
    }

    if (font->lineHeight <= 0 || font->glyphs.empty()) throw BadAsset("no line height or no characters");
    // Done last, since a character may be listed before its page.
    for (const auto& [character, glyph] : font->glyphs) {
      if (!font->pages.contains(glyph.page)) throw BadAsset("a character is on a page that is not listed");
    }
    return font;
  });
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
  const auto found = glyphs.find(character);
  // The pointer is into the font's own table, so it lives no longer than the font.
  return found != glyphs.end() ? &found->second : nullptr;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
  const auto found = kernings.find({first, second});
  return found != kernings.end() ? found->second : 0;
}
