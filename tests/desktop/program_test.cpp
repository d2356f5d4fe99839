/*
 * Starts the built program through a shell and judges it from outside, by its exit status, its
 * output and the folder it leaves. Each run gets a temporary data folder and a time limit, so a
 * program that keeps running is ended by a signal.
 */
#include <cstdio>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/test_host.h"

using testing::HasSubstr;

namespace {

// Runs the real program, with a data folder of its own.
struct Program : testing::Test {
  struct Outcome {
    int status;
    std::string output;
  };

  Outcome run(const std::string& videoDriver, const std::string& arguments, int seconds = 30) const {
    const std::string command = "XDG_DATA_HOME='" + home.path() +
                                "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=" + videoDriver +
                                " DISPLAY= timeout --preserve-status " + std::to_string(seconds) + " '" +
                                test::assetDirectory() + "/../zald' " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    // A shell that was ended by a signal has no exit status and counts as -1, which fails both
    // kinds of check below.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  test::TempDirectory home;
};

TEST_F(Program, EachMistakeGivesOneClearLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"--fast", "unknown option '--fast'"},
      {"--saves", "--saves needs a folder"},
      {"--assets /nowhere", "no asset folder at '/nowhere'"},
      {"--saves /dev/null/saves", "cannot make the save folder"},
      {"", "no display"},
  };
  for (const auto& [arguments, message] : cases) {
    // No display can open here, so the mistakes in the options must be found before the window is
    // tried.
    const Outcome outcome = run("x11", arguments);
    EXPECT_GT(outcome.status, 0) << arguments;
    EXPECT_THAT(outcome.output, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(Program, HelpNeedsNoDisplay) {
  const Outcome outcome = run("x11", "--help");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, HasSubstr("--assets DIR"));
}

// SDL reports the signal that ends the time limit as the closing of the window.
TEST_F(Program, MakesItsSaveFolderRunsAndQuitsCleanly) {
  const Outcome outcome = run("offscreen", "", 4);
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_TRUE(std::filesystem::is_directory(home.path() + "/zald"));
}

}  // namespace
