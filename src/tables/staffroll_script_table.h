#pragma once

#include <string>
#include <vector>

namespace common {

struct staffrollScriptTable {
  // One text for each card. The Japanese build has no cards of thanks.
  static const std::vector<std::string>& get();
};

}  // namespace common
