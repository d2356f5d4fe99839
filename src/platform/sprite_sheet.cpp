/*
 * Turns a property-list sprite sheet into named frames of the cache. addSheet finds the picture's
 * name under "metadata" and the rectangles under "frames", checks them, loads the picture and only
 * then adds the frames. Bad data throws BadAsset out of the callback given to parseAsset.
 */
#include <cstdio>
#include <vector>

#include <pugixml.hpp>

#include "platform/asset_reader.h"
#include "platform/sprite_cache.h"

using platform::BadAsset;

namespace {

// A property list's <dict> is a run of <key> elements, each followed by its value.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view name) {
  for (const pugi::xml_node key : dict.children("key")) {
    if (name == key.child_value()) return key.next_sibling();
  }
  // An empty pugixml node has empty children and text, so lookups can be chained and checked once
  // at the end.
  return {};
}

Rect parseFrameRect(const std::string& name, const char* text) {
  Rect rect;
  // For example, "{{2,4},{32,16}}" gives origin (2, 4) and size 32 by 16.
  const int count = std::sscanf(text, " { { %f , %f } , { %f , %f", &rect.origin.x, &rect.origin.y,
                                &rect.size.width, &rect.size.height);
  // The sum exposes an infinity or a NaN in any of the four numbers; a NaN would pass the
  // comparisons with 0.
  if (count != 4 || !std::isfinite(rect.maxX() + rect.maxY()) || rect.size.width < 0 || rect.size.height < 0)
    throw BadAsset("frame \"" + name + "\" has no rectangle");
  return rect;
}

}  // namespace

bool SpriteCache::addSheet(const std::string& path) {
  if (sheets_.contains(path)) return true;
  return platform::parseAsset(path, [&](const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_node sheet = platform::parseXml(document, text, "plist").child("dict");
    const pugi::xml_node frames = valueOf(sheet, "frames");
    const std::string picture = valueOf(valueOf(sheet, "metadata"), "textureFileName").child_value();
    if (!frames || picture.empty()) throw BadAsset("no \"frames\" or no \"textureFileName\"");

    // Read in full first, so that a bad sheet adds nothing.
    std::vector<std::pair<std::string, Rect>> rects;
    for (const pugi::xml_node key : frames.children("key")) {
      const std::string name = key.child_value();
      rects.emplace_back(name, parseFrameRect(name, valueOf(key.next_sibling(), "frame").child_value()));
    }
    const auto texture = platform::requireTexture(platform::pathBeside(path, picture));
    for (const auto& [name, rect] : rects) addFrame(name, {texture, rect});
    // Recorded last, so that a sheet that failed can be tried again.
    sheets_.insert(path);
    return true;
  });
}
