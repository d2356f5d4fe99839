/*
 * Reads the program's arguments into a CommandLine, stopping at the first one that makes no sense.
 * The caller has to look at the error before the other fields, which may be half filled.
 */
#include "platform/desktop/command_line.h"

namespace platform {

CommandLine CommandLine::parse(std::span<char* const> arguments) {
  CommandLine line;
  for (size_t i = 1; i < arguments.size() && line.error.empty(); ++i) {
    const std::string option = arguments[i];
    if (option == "--help") {
      line.wantsHelp = true;
    } else if (option != "--assets" && option != "--saves") {
      line.error = "unknown option '" + option + "' (try --help)";
    } else if (i + 1 == arguments.size() || *arguments[i + 1] == '\0') {
      // An empty folder name is refused too, since an empty field means that the option was not
      // given.
      line.error = option + " needs a folder";
    } else {
      (option == "--assets" ? line.assetDirectory : line.saveDirectory) = arguments[++i];
    }
  }
  return line;
}

std::string CommandLine::usage(const std::string& program) {
  return "Usage: " + program +
         " [--assets DIR] [--saves DIR]\n"
         "\n"
         "  --assets DIR  the game's data (default: 'assets' beside the program)\n"
         "  --saves DIR   where progress is kept (default: your data folder); created if need be\n"
         "  --help        show this text\n";
}

}  // namespace platform
