#include "tables/script_table.h"

#include "framework/json.h"

namespace common {
namespace {

struct TextFiles {
  explicit TextFiles(const std::string& stem)
      : korean(stem + "_KR.json"), japanese(stem + "_JP.json"), english(stem + "_EN.json") {}

  const std::string& of(LanguageType language) const {
    return byLanguage(language, korean, japanese, english);
  }

  std::string korean, japanese, english;
};

std::string withLineBreaks(std::string text) {
  constexpr std::string_view kMark = "\\n";
  for (size_t at = 0; (at = text.find(kMark, at)) != std::string::npos;)
    text.replace(at, kMark.size(), 1, '\n');
  return text;
}

}  // namespace

const std::string& getTablePath(LanguageType language) {
  static const TextFiles kFiles("data/ui_script");
  return kFiles.of(language);
}

const std::string& NS_OPENINGSCRIPT_TABLE::getTablePath(LanguageType language) {
  static const TextFiles kFiles("data/opening_script");
  return kFiles.of(language);
}

bool loadTexts(std::map<int, std::string>& texts, const std::string& path) {
  if (!texts.empty()) return true;
  const Json rows = Json::loadArray(path);
  for (const Json& row : rows) texts.emplace(row["idx"].asInt(), withLineBreaks(row["script"].asString()));
  return rows.isArray();
}

}  // namespace common
