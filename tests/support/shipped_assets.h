#pragma once

#include <algorithm>
#include <filesystem>

#include "support/test_host.h"

namespace test {

// The files in and below a folder of the assets, in order, named as the game asks for them.
inline std::vector<std::string> assetsIn(const std::string& folder) {
  const std::filesystem::path assets = assetDirectory();
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(assets));
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace test
