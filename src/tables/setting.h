#pragma once

#include <string>

namespace common {

enum class LanguageType { kEnglish = 0, kKorean = 8, kJapanese = 9 };

// The start-up settings of "data/setting.json", and what follows from the language.
struct Setting {
  // The layout that every scene scales from.
  static constexpr float baseWidth = 512;
  static constexpr float baseHeight = 384;

  static Setting instance;

  // What the file does not say keeps its default.
  static void load();

  static LanguageType getLanguageType();
  static bool isJapaneseOnly();
  static const std::string& getFontPath_forScript();
  static std::string getTitleImagePath();

  float winframescale = 2;
  float fps = 60;
  bool debuginfo = false;
  bool physicsguide = false;
  bool aiguide = false;
  bool objectpivot = false;
  bool cameraboundary = false;
};

template <class T>
T byLanguage(LanguageType language, const T& korean, const T& japanese, const T& english) {
  if (language == LanguageType::kKorean) return korean;
  return language == LanguageType::kJapanese ? japanese : english;
}

}  // namespace common
