/*
 * Takes the program from its arguments to its exit status. The arguments are checked first, then
 * the folders, and only then are the window, the mixer and the director built and the application
 * run until the main loop returns. The order of the locals in play() matters, since they are
 * destroyed in reverse.
 */
#include "platform/desktop/desktop.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/desktop/command_line.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/window.h"
#include "platform/director.h"
#include "platform/disk_files.h"

namespace platform {
namespace {

constexpr int kExitUsage = 2;

class ConsoleLog : public Log {
 public:
  explicit ConsoleLog(std::string program) : program_(std::move(program)) {}
  void write(const std::string& line) override {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), line.c_str());
  }

 private:
  std::string program_;
};

class DeviceEntropy : public Entropy {
 public:
  std::uint32_t next() override { return device_(); }

 private:
  std::random_device device_;
};

std::string takePath(char* fromSdl) {
  // SDL allocates the string and leaves the caller to free it. Null, its sign of failure, becomes
  // an empty string.
  const SdlPtr<char, SDL_free> path(fromSdl);
  return path ? path.get() : "";
}

std::optional<DiskFiles> openFolders(const std::string& program, const CommandLine& line, Log& log) {
  const std::string assets =
      line.assetDirectory.empty() ? takePath(SDL_GetBasePath()) + "assets" : line.assetDirectory;
  // Taking an error code keeps the filesystem calls from throwing on a bad path; one that cannot
  // be examined counts as no folder.
  std::error_code error;
  if (!std::filesystem::is_directory(assets, error)) {
    log.write("no asset folder at '" + assets + "' (name one with --assets)");
    return std::nullopt;
  }

  const std::string saves =
      line.saveDirectory.empty() ? takePath(SDL_GetPrefPath("", program.c_str())) : line.saveDirectory;
  std::filesystem::create_directories(saves, error);
  if (error) {
    log.write("cannot make the save folder '" + saves + "': " + error.message() + " (name one with --saves)");
    return std::nullopt;
  }
  return DiskFiles(assets, saves);
}

int play(Log& log, Files& files, const std::function<std::unique_ptr<Application>()>& makeApplication) {
  Window window;
  if (!window.hasScreen()) {
    log.write("no display to open a window on");
    return EXIT_FAILURE;
  }
  Mixer mixer(log);
  DeviceEntropy entropy;
  GameServices gameServices;
  const Host host{log, files, mixer, window, entropy, gameServices};
  Director director(host);

  // Declared last, so it is destroyed first, while the services it may use still exist.
  const auto application = makeApplication();
  // Has to come before onLaunch(), which opens the window.
  window.setContextAttributes(application->getContextAttributes());
  // A launch that reports success without opening a window counts as failed.
  const bool launched = application->onLaunch() && window.hasWindow();
  if (launched) MainLoop(*application, director, window).run();
  // Runs after a failed launch too.
  director.end();
  return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int runOnDesktop(const std::string& program, std::span<char* const> arguments,
                 const std::function<std::unique_ptr<Application>()>& makeApplication) {
  ConsoleLog log(program);
  const CommandLine line = CommandLine::parse(arguments);
  if (!line.error.empty()) {
    log.write(line.error);
    return kExitUsage;
  }
  if (line.wantsHelp) {
    std::fputs(CommandLine::usage(program).c_str(), stdout);
    return EXIT_SUCCESS;
  }

  auto files = openFolders(program, line, log);
  const int status = files ? play(log, *files, makeApplication) : EXIT_FAILURE;
  // play() has returned, so its window and mixer are gone before SDL shuts down.
  SDL_Quit();
  return status;
}

}  // namespace platform
