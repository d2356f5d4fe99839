#pragma once

#include <map>
#include <string>

#include "tables/setting.h"

namespace common {

std::string getTablePath(LanguageType language);

namespace NS_OPENINGSCRIPT_TABLE {
std::string getTablePath(LanguageType language);
}

// Fills `texts` from the file unless it already holds some.
bool loadTexts(std::map<int, std::string>& texts, const std::string& path);

// The texts of one language by id.
template <std::string (*pathOf)(LanguageType)>
class ScriptTable {
 public:
  static bool load(LanguageType language) { return loadTexts(texts_, pathOf(language)); }
  static void clear() { texts_.clear(); }

  // Empty when there is no such text.
  static const std::string& get(int idx) {
    static const std::string kEmpty;
    const auto found = texts_.find(idx);
    return found != texts_.end() ? found->second : kEmpty;
  }

 private:
  static inline std::map<int, std::string> texts_;
};

using uiScriptTable = ScriptTable<getTablePath>;
using openingScriptTable = ScriptTable<NS_OPENINGSCRIPT_TABLE::getTablePath>;

}  // namespace common
