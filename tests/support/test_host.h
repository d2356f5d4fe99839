#pragma once

#include <map>
#include <random>
#include <vector>

#include "platform/director.h"
#include "platform/disk_files.h"
#include "platform/host.h"

// A host with no window and no sound, which records what the game does to it.
namespace test {

inline constexpr float kTick = 1.f / 60;

// Where the build put the game's assets.
std::string assetDirectory();
std::string sourceDirectory();

class TempDirectory {
 public:
  TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  ~TempDirectory();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct RecordedLog : platform::Log {
  void write(const std::string& line) override { lines.push_back(line); }

  std::vector<std::string> lines;
};

// The built assets, of which a test can replace, add or hide any.
struct TestFiles : platform::DiskFiles {
  using DiskFiles::DiskFiles;

  bool assetExists(const std::string& path) const override;
  std::optional<std::string> readAsset(const std::string& path) const override;

  std::map<std::string, std::optional<std::string>> assets;
};

struct RecordedAudio : platform::Audio {
  struct Sound {
    std::string path;
    bool loop;
    float volume;
    bool alive = true;
    bool paused = false;
  };

  void preload(const std::string& path) override { preloaded.insert(path); }
  Id play(const std::string& path, bool loop, float volume) override;
  void stop(Id id) override { sounds.at(id).alive = false; }
  void pause(Id id) override { sounds.at(id).paused = true; }
  void resume(Id id) override { sounds.at(id).paused = false; }
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
  bool isAlive(Id id) const override { return sounds.at(id).alive; }

  // How many sounds have been started whose path holds this text.
  int count(std::string_view pathPart) const;

  std::vector<Sound> sounds;
  std::set<std::string> preloaded;
};

// Its textures have their picture's size and no pixels.
struct HeadlessDisplay : platform::Display {
  bool hasWindow() const override { return frameSize != Size{}; }
  bool openWindow(const std::string&, Size pixels) override;
  Size getFrameSize() const override { return frameSize; }
  std::shared_ptr<platform::Texture> loadTexture(const std::string& path) override;
  std::shared_ptr<platform::Shader> loadShader(const std::string& fragmentPath) override;

  Size frameSize{1024, 768};
  std::function<void(const std::string& path)> onLoadTexture;
};

struct SeededEntropy : platform::Entropy {
  explicit SeededEntropy(unsigned seed) : engine(seed) {}
  std::uint32_t next() override { return engine(); }

  std::mt19937 engine;
};

struct RecordedGameServices : platform::GameServices {
  void unlockAchievement(int id) override { achievements.push_back(id); }
  void showAchievements() override { ++achievementScreens; }

  std::vector<int> achievements;
  int achievementScreens = 0;
};

struct HostOptions {
  unsigned seed = 1;
  std::string saveDirectory;  // A fresh one when empty.
};

// A director on that host, at 512 x 384 points, with no scene yet.
class TestHost {
 public:
  explicit TestHost(const HostOptions& options = {});

  void tick(int count = 1, float dt = kTick);
  void run(float seconds);
  // Ticks until the condition holds; false when the time runs out first.
  bool runUntil(const std::function<bool()>& condition, float maxSeconds = 10);
  // Makes the scene, or an empty one, the running scene.
  Scene* show(Scene* scene = nullptr);

  int ticksSoFar = 0;
  TempDirectory tempDirectory;
  RecordedLog log;
  TestFiles files;
  RecordedAudio audio;
  HeadlessDisplay display;
  SeededEntropy entropy;
  RecordedGameServices gameServices;
  platform::Host host{log, files, audio, display, entropy, gameServices};
  Director director{host};
};

}  // namespace test
