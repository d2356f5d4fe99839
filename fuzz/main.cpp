// The entry points of libFuzzer. ZALD_FUZZ_TARGET names the target; with ZALD_FUZZ_SEEDS set, the
// program only writes the target's seeds to that folder.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>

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

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

// Nearly all changes of bytes only break a file's syntax. So every other change swaps one whole number.
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  constexpr const char* kEdges[] = {"0",   "-1",   "1",     "0.0001", "1e-30",      "4096",       "-999999",
                                    "1e9", "1e30", "-1e30", "1e300",  "2147483647", "-2147483648"};
  std::mt19937 random(seed);
  std::string text(data, data + size);
  const size_t digit = text.find_first_of("0123456789", random() % (size + 1));
  if (digit == text.npos || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);

  constexpr char kOfANumber[] = "0123456789.-";
  const size_t start = text.find_last_not_of(kOfANumber, digit) + 1;
  text.replace(start, text.find_first_not_of(kOfANumber, digit) - start,
               kEdges[random() % std::size(kEdges)]);
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  game().log = {};
  target->feed(game(), {data, data + size});
  return 0;
}
