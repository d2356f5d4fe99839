#pragma once

#include <span>
#include <string>

namespace platform {

struct CommandLine {
  static CommandLine parse(std::span<char* const> arguments);
  static std::string usage(const std::string& program);

  std::string assetDirectory;  // Both are empty when not given.
  std::string saveDirectory;
  bool wantsHelp = false;
  std::string error;  // Empty when the arguments make sense.
};

}  // namespace platform
