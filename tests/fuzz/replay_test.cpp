#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "support/played_game.h"
#include "targets.h"

namespace fuzz {

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

struct Reader : testing::TestWithParam<Target>, test::PlayedGame {
  bool feed(const std::string& input) {
    log = {};
    return GetParam().feed(*this, input);
  }
};

// Or the fuzzer would never get past the reader's first check.
TEST_P(Reader, TakesItsSeedAndRefusesItWithOneLineWhenSpoilt) {
  std::string seed = GetParam().seeds(*this).front();
  EXPECT_TRUE(feed(seed)) << testing::PrintToString(log.lines);

  EXPECT_FALSE(feed(seed.substr(0, seed.find('\n') + 1) + "spoilt"));
  EXPECT_THAT(log.lines, testing::SizeIs(1));
}

// Each of these once ended in a crash, a hang, a huge allocation or a report from the sanitizers.
TEST_P(Reader, SurvivesWhatTheFuzzerFound) {
  for (const auto& entry : fs::directory_iterator(ZALD_FUZZ_FOUND)) {
    if (!entry.path().filename().string().starts_with(GetParam().name)) continue;
    SCOPED_TRACE(entry.path());
    std::ifstream file(entry.path());
    if (!feed({std::istreambuf_iterator(file), {}})) {
      EXPECT_THAT(log.lines, testing::SizeIs(1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Of, Reader, testing::ValuesIn(targets().begin(), targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
