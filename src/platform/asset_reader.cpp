/*
 * These helpers turn failures to parse XML or to load a picture into BadAsset, which parseAsset
 * catches, so a parser can use their results unchecked.
 */
#include "platform/asset_reader.h"

#include <filesystem>

#include <pugixml.hpp>

#include "platform/sprite_cache.h"

namespace platform {

pugi::xml_node parseXml(pugi::xml_document& document, const std::string& text, const char* rootName) {
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw BadAsset(std::string("not XML: ") + result.description());
  const pugi::xml_node root = document.child(rootName);
  if (!root) throw BadAsset(std::string("no <") + rootName + "> element");
  // The node points into the document, which must outlive it.
  return root;
}

std::string pathBeside(const std::string& file, const std::string& relativePath) {
  // Beside maps/a.xml, ../img/b.png becomes img/b.png.
  return (std::filesystem::path(file).parent_path() / relativePath).lexically_normal().generic_string();
}

std::shared_ptr<Texture> requireTexture(const std::string& path) {
  auto texture = spriteCache().getTexture(path);
  if (!texture) throw BadAsset();
  return texture;
}

}  // namespace platform
