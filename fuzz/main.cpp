// The entry points of libFuzzer. ZALD_FUZZ_TARGET names the target; with ZALD_FUZZ_SEEDS set, the
// program only writes the target's seeds to that folder.

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "support/played_game.h"
#include "targets.h"

namespace {

const fuzz::Target* target = nullptr;

test::PlayedGame& game() {
  static test::PlayedGame game;
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("ZALD_FUZZ_TARGET");
  const auto found = std::ranges::find(fuzz::targets(), name ? name : "", &fuzz::Target::name);
  if (found == fuzz::targets().end()) {
    std::fputs("ZALD_FUZZ_TARGET names no target\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  target = &*found;

  if (const char* folder = std::getenv("ZALD_FUZZ_SEEDS")) {
    int count = 0;
    for (const std::string& seed : target->seeds(game()))
      std::ofstream(folder + ("/seed-" + std::to_string(++count))) << seed;
    std::exit(EXIT_SUCCESS);
  }
  game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  game().log = {};
  target->feed(game(), {data, data + size});
  return 0;
}
