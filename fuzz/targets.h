#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {
class PlayedGame;
}

// Each target hands an input to one of the game's readers as a file, and then uses what was read.
namespace fuzz {

struct Target {
  std::string_view name;
  // Whether the game took the input. It may be called again and again on one game.
  bool (*feed)(test::PlayedGame& game, const std::string& input);
  // Sound inputs for the fuzzer to start from, most of them cut from the game's own files.
  std::vector<std::string> (*seeds)(test::PlayedGame& game);
};

std::span<const Target> targets();

}  // namespace fuzz
