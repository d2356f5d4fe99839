#pragma once

#include <array>
#include <map>

#include <SDL_mixer.h>

#include "platform/desktop/sdl.h"
#include "platform/host.h"

namespace platform {

// Plays one piece of music and many effects. With no sound device it says so once and plays nothing.
class Mixer : public Audio {
 public:
  explicit Mixer(Log& log);
  ~Mixer() override;

  void preload(const std::string& path) override;
  Id play(const std::string& path, bool loop, float volume) override;
  void stop(Id id) override;
  void pause(Id id) override;
  void resume(Id id) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
  bool isAlive(Id id) const override;

 private:
  static constexpr int kChannels = 48;

  Id playMusic(const std::string& path, int loops, int volume);
  Id playEffect(const std::string& path, int loops, int volume);
  void stopMusic();
  Mix_Chunk* getEffect(const std::string& path);
  bool isMusic(Id id) const { return id != kNoSound && id == musicId_; }
  std::optional<int> channelOf(Id id) const;

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  Id nextId_ = 0;

  std::map<std::string, SdlPtr<Mix_Chunk, Mix_FreeChunk>> effects_;  // Null for one that failed to load.
  std::array<Id, kChannels> channelIds_;                             // What each channel played last.

  std::string musicFile_;  // Still compressed; it is decoded as it plays.
  Stream musicStream_;
  SdlPtr<Mix_Music, Mix_FreeMusic> music_;
  Id musicId_ = kNoSound;
};

}  // namespace platform
