/*
 * Fills the one shared Setting from its JSON file and chooses fonts and images by language. The
 * language is a compile-time constant, so those choices work before load() too.
 */
#include "tables/setting.h"

#include "framework/json.h"

namespace common {
namespace {

// The language of this edition. The content holds the texts and fonts of all three.
constexpr LanguageType kLanguage = LanguageType::kJapanese;

}  // namespace

Setting Setting::instance;

void Setting::load() {
  constexpr Setting kDefaults;
  const Json file = Json::loadObject("data/setting.json");
  // Replaces the whole record, so a second load keeps nothing of the first. The switches pass no
  // fallback of their own, so a new default for one in the struct would not take effect here.
  instance = {
      .winframescale = file["winframescale"].asFloat(kDefaults.winframescale),
      .fps = file["fps"].asFloat(kDefaults.fps),
      .debuginfo = file["debuginfo"].asBool(),
      .physicsguide = file["physicsguide"].asBool(),
      .aiguide = file["aiguide"].asBool(),
      .objectpivot = file["objectpivot"].asBool(),
      .cameraboundary = file["cameraboundary"].asBool(),
  };
}

LanguageType Setting::getLanguageType() { return kLanguage; }

bool Setting::isJapaneseOnly() { return kLanguage == LanguageType::kJapanese; }

const std::string& Setting::getFontPath_forScript() {
  // Built once and returned by reference, which works because the language cannot change while the
  // program runs.
  static const auto kPath = byLanguage<std::string>(kLanguage, "fonts/Opening_KR.fnt", "fonts/jp_normal.fnt",
                                                    "fonts/DorureVir-English_Number.fnt");
  return kPath;
}

std::string Setting::getTitleImagePath() {
  return byLanguage<std::string>(kLanguage, "titleName.png", "titleName_JP.png", "titleName_EN.png");
}

}  // namespace common
