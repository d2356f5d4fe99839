/*
 * Loads texts by number: the language picks the file, and written line breaks become real ones on
 * the way into the map.
 */
#include "tables/script_table.h"

#include "framework/json.h"

namespace common {
namespace {

std::string textFile(const std::string& stem, LanguageType language) {
  return stem + byLanguage<std::string>(language, "_KR", "_JP", "_EN") + ".json";
}

std::string withLineBreaks(std::string text) {
  constexpr std::string_view kMark = "\\n";
  // The mark is two characters, a backslash and an n, and shrinks to a single newline.
  for (size_t at = 0; (at = text.find(kMark, at)) != std::string::npos;)
    text.replace(at, kMark.size(), 1, '\n');
  return text;
}

}  // namespace

std::string getTablePath(LanguageType language) { return textFile("data/ui_script", language); }

std::string NS_OPENINGSCRIPT_TABLE::getTablePath(LanguageType language) {
  return textFile("data/opening_script", language);
}

bool loadTexts(std::map<int, std::string>& texts, const std::string& path) {
  if (!texts.empty()) return true;
  const Json rows = Json::loadArray(path);
  // emplace() keeps the first text when a number occurs twice.
  for (const Json& row : rows) texts.emplace(row["idx"].asInt(), withLineBreaks(row["script"].asString()));
  // An empty array still counts as success.
  return rows.isArray();
}

}  // namespace common
