#pragma once

#include <stdexcept>
#include <string>

#include "platform/host.h"
#include "platform/log.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// What the readers of sheets, fonts and maps have in common.
namespace platform {

// Thrown by a parser to give up. With no reason it says that the failure has been logged already.
struct BadAsset : std::runtime_error {
  explicit BadAsset(const std::string& reason = "") : runtime_error(reason) {}
};

// Runs the parser on the asset's bytes. A failure gives one log line and an empty result.
template <class Parser>
auto parseAsset(const std::string& path, Parser parse) -> decltype(parse(path)) {
  try {
    if (const auto bytes = files().readAsset(path)) return parse(*bytes);
  } catch (const BadAsset& failure) {
    if (*failure.what()) logBadFile(path, failure.what());
  }
  return {};
}

// The root element, which must have that name.
pugi::xml_node parseXml(pugi::xml_document& document, const std::string& text, const char* rootName);

// The path of a file that another file names relative to itself.
std::string pathBeside(const std::string& file, const std::string& relativePath);

// Throws when the picture cannot be loaded.
std::shared_ptr<Texture> requireTexture(const std::string& path);

}  // namespace platform
