/*
 * Implements the host that the game runs on in tests. Files come from disk unless a test overrides
 * them, sounds are only recorded, and textures know just their size. Time passes only through
 * tick, on which the other waits are built.
 */
#include "support/test_host.h"

#include <algorithm>
#include <filesystem>

#include "platform/graphics.h"
#include "platform/log.h"
#include "save/region_clear_results.h"

namespace test {

std::string assetDirectory() { return ZALD_ASSETS; }

std::string sourceDirectory() { return ZALD_SOURCES; }

TempDirectory::TempDirectory() : path_(std::filesystem::temp_directory_path() / "zald-XXXXXX") {
  // mkdtemp writes the chosen name over the X's in place, so path_ then holds the real directory.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDirectory::~TempDirectory() { std::filesystem::remove_all(path_); }

bool TestFiles::assetExists(const std::string& path) const {
  // An entry without a value hides the asset, one with a value replaces it, and no entry leaves it
  // to the disk.
  return assets.contains(path) ? assets.at(path).has_value() : DiskFiles::assetExists(path);
}

std::optional<std::string> TestFiles::readAsset(const std::string& path) const {
  if (!assets.contains(path)) return DiskFiles::readAsset(path);
  if (!assets.at(path)) platform::logBadFile(path, "No such file or directory");
  return assets.at(path);
}

RecordedAudio::Id RecordedAudio::play(const std::string& path, bool loop, float volume) {
  sounds.push_back({path, loop, volume});
  // The id is the sound's index, from 0. Stopped sounds stay in the list, so ids remain valid and
  // count includes them.
  return static_cast<Id>(sounds.size()) - 1;
}

void RecordedAudio::stopAll() {
  for (Sound& sound : sounds) sound.alive = false;
}

void RecordedAudio::pauseAll() {
  for (Sound& sound : sounds) sound.paused = true;
}

void RecordedAudio::resumeAll() {
  for (Sound& sound : sounds) sound.paused = false;
}

int RecordedAudio::count(std::string_view pathPart) const {
  return std::ranges::count_if(
      sounds, [&](const Sound& sound) { return sound.path.find(pathPart) != std::string::npos; });
}

bool HeadlessDisplay::openWindow(const std::string&, Size pixels) {
  frameSize = pixels;
  return true;
}

std::shared_ptr<platform::Texture> HeadlessDisplay::loadTexture(const std::string& path) {
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  // Called before the file is read, so requests for missing pictures are seen too.
  if (onLoadTexture) onLoadTexture(path);
  const auto png = platform::files().readAsset(path);
  if (!png) return nullptr;
  if (png->size() < kHeightAt + 4 || !png->starts_with("\x89PNG")) {
    platform::logBadFile(path, "not a PNG picture");
    return nullptr;
  }
  const auto bigEndian = [&](size_t at) {
    std::uint32_t value = 0;
    // Bytes 0, 0, 2, 0 make 512. They must be unsigned, or those from 128 up would turn negative
    // and spoil the value.
    for (const unsigned char byte : png->substr(at, 4)) value = value << 8 | byte;
    return static_cast<float>(value);
  };
  return std::make_shared<platform::Texture>(Size{bigEndian(kWidthAt), bigEndian(kHeightAt)});
}

std::shared_ptr<platform::Shader> HeadlessDisplay::loadShader(const std::string& fragmentPath) {
  return platform::files().readAsset(fragmentPath) ? std::make_shared<platform::Shader>() : nullptr;
}

TestHost::TestHost(const HostOptions& options)
    : files(assetDirectory(), options.saveDirectory.empty() ? tempDirectory.path() : options.saveDirectory),
      entropy(options.seed) {
  director.setDesignResolution({512, 384});
  // The slots are read once a launch, and each host is a launch of its own.
  zald::RegionClearResults::unload();
}

void TestHost::tick(int count, float dt) {
  for (int i = 0; i < count; ++i) director.tick(dt);
  ticksSoFar += count;
}

// Rounded, since a quotient just below a whole number would otherwise lose a tick.
void TestHost::run(float seconds) { tick(static_cast<int>(std::lround(seconds / kTick))); }

bool TestHost::runUntil(const std::function<bool()>& condition, float maxSeconds) {
  // The condition is checked before the first tick and once more after the last: 10 seconds allow
  // 600 ticks and 601 checks.
  for (long ticks = std::lround(maxSeconds / kTick); !condition(); --ticks) {
    if (ticks == 0) return false;
    tick();
  }
  return true;
}

Scene* TestHost::show(Scene* scene) {
  director.replaceScene(scene ? scene : makeNode<Scene>());
  tick();
  return director.getRunningScene();
}

}  // namespace test
