#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/geometry.h"

// Everything outside the process. The desktop provides one set of these, the tests another.
namespace platform {

class Shader;
class Texture;

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(const std::string& line) = 0;

  void writeOnce(const std::string& line) {
    if (written_.insert(line).second) write(line);
  }

 private:
  std::set<std::string> written_;
};

// The read-only assets, and the saves in the writable directory. A failure is logged here, once.
class Files {
 public:
  virtual ~Files() = default;
  virtual bool assetExists(const std::string& path) const = 0;
  virtual std::optional<std::string> readAsset(const std::string& path) const = 0;
  virtual bool saveExists(const std::string& name) const = 0;
  virtual std::optional<std::string> readSave(const std::string& name) const = 0;
  // Afterwards the file is the old one or the new one, whole, whatever happens on the way.
  virtual bool writeSave(const std::string& name, std::string_view bytes) = 0;
};

class Audio {
 public:
  using Id = int;
  static constexpr Id kNoSound = -1;

  virtual ~Audio() = default;
  // Decodes an effect now, so that playing it later costs nothing.
  virtual void preload(const std::string& path) = 0;
  // An ".mp3" is music and is streamed; an ".ogg" is an effect. Gives kNoSound on failure.
  virtual Id play(const std::string& path, bool loop, float volume) = 0;
  virtual void stop(Id id) = 0;
  virtual void pause(Id id) = 0;
  virtual void resume(Id id) = 0;
  virtual void stopAll() = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  // Whether the sound is playing or paused, rather than finished, stopped or lost.
  virtual bool isAlive(Id id) const = 0;
};

// The window and what is uploaded to it.
class Display {
 public:
  virtual ~Display() = default;
  virtual bool hasWindow() const = 0;
  virtual bool openWindow(const std::string& title, Size pixels) = 0;
  virtual Size getFrameSize() const = 0;
  // Both take an asset path, and give null and a log line on failure.
  virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
  virtual std::shared_ptr<Shader> loadShader(const std::string& fragmentPath) = 0;
};

// The one source that seeds every random engine.
class Entropy {
 public:
  virtual ~Entropy() = default;
  virtual std::uint32_t next() = 0;
};

// The bridge to a store's game services. As it stands it does nothing, which suits the desktop.
class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void activateErrorHandler() {}
  virtual void unlockAchievement(int /*id*/) {}
  virtual void showAchievements() {}
  virtual void showLeaderboards() {}
  virtual void submitScore(int /*score*/) {}
};

struct Host {
  Log& log;
  Files& files;
  Audio& audio;
  Display& display;
  Entropy& entropy;
  GameServices& gameServices;
};

// The host of the director that is alive.
const Host& host();
inline Files& files() { return host().files; }
inline Audio& audio() { return host().audio; }
inline Display& display() { return host().display; }
inline Entropy& entropy() { return host().entropy; }
inline GameServices& gameServices() { return host().gameServices; }

}  // namespace platform
