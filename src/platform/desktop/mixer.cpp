/*
 * Plays one piece of music at a time, and effects on SDL_mixer's channels. Music and effects draw
 * their ids from one counter, and a later call finds its sound by comparing the id with those last
 * noted for the music and for each channel. Without a sound device, play returns kNoSound and
 * nothing is loaded.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound.
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kLoopForEver = -1;

bool openDevice() {
  const QuietProbe quiet;
  return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
}

bool isMusicFile(const std::string& path) { return path.ends_with(".mp3"); }

}  // namespace

Mixer::Mixer(Log& log) {
  channelIds_.fill(kNoSound);
  // The device is tried only once the audio subsystem has started.
  open_ = audio_.isStarted() && openDevice();
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    log.write(std::string("no sound device, playing without sound: ") + SDL_GetError());
  }
}

Mixer::~Mixer() {
  if (!open_) return;
  // The order matters: playback stops and the music is freed, then the effects, and only then does
  // the device close.
  Mixer::stopAll();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void Mixer::preload(const std::string& path) {
  if (open_ && !isMusicFile(path)) getEffect(path);
}

Mix_Chunk* Mixer::getEffect(const std::string& path) {
  // A path that fails keeps its null entry, so it is neither read nor logged again.
  const auto [entry, isNew] = effects_.try_emplace(path);
  if (const auto bytes = isNew ? files().readAsset(path) : std::nullopt) {
    entry->second.reset(Mix_LoadWAV_RW(streamOver(*bytes).get(), SDL_FALSE));
    if (!entry->second) logBadFile(path, SDL_GetError());
  }
  return entry->second.get();
}

Mixer::Id Mixer::play(const std::string& path, bool loop, float volume) {
  if (!open_) return kNoSound;
  const int loops = loop ? kLoopForEver : 0;
  // Half volume gives 64 of 128, and anything above 1 gives 128.
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  return isMusicFile(path) ? playMusic(path, loops, level) : playEffect(path, loops, level);
}

Mixer::Id Mixer::playMusic(const std::string& path, int loops, int volume) {
  auto bytes = files().readAsset(path);
  if (!bytes) return kNoSound;
  // Comes after the read, so a missing file leaves the current music playing, and before the next
  // line, because the old music still streams from the bytes that are about to be replaced.
  stopMusic();
  musicFile_ = std::move(*bytes);
  musicStream_ = streamOver(musicFile_);
  music_.reset(Mix_LoadMUS_RW(musicStream_.get(), SDL_FALSE));
  Mix_VolumeMusic(volume);
  if (!music_ || Mix_PlayMusic(music_.get(), loops) != 0) {
    logBadFile(path, SDL_GetError());
    return kNoSound;
  }
  return musicId_ = nextId_++;
}

Mixer::Id Mixer::playEffect(const std::string& path, int loops, int volume) {
  Mix_Chunk* effect = getEffect(path);
  const int channel = Mix_GroupAvailable(kEveryChannel);
  // With all channels busy the new sound is dropped, rather than cutting another off.
  if (!effect || channel < 0) return kNoSound;
  // Volume belongs to the channel and would otherwise carry over from its last sound.
  Mix_Volume(channel, volume);
  if (Mix_PlayChannel(channel, effect, loops) < 0) return kNoSound;
  return channelIds_[channel] = nextId_++;
}

void Mixer::stopMusic() {
  Mix_HaltMusic();
  music_.reset();
  musicId_ = kNoSound;
}

std::optional<int> Mixer::channelOf(Id id) const {
  const auto found = std::ranges::find(channelIds_, id);
  // Channels not used yet hold kNoSound, so searching for it would find one of them. A finished
  // effect keeps its entry until its channel is used again.
  if (id == kNoSound || found == channelIds_.end()) return std::nullopt;
  return static_cast<int>(found - channelIds_.begin());
}

void Mixer::stop(Id id) {
  if (isMusic(id)) stopMusic();
  if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void Mixer::pause(Id id) {
  if (isMusic(id)) Mix_PauseMusic();
  if (const auto channel = channelOf(id)) Mix_Pause(*channel);
}

void Mixer::resume(Id id) {
  if (isMusic(id)) Mix_ResumeMusic();
  if (const auto channel = channelOf(id)) Mix_Resume(*channel);
}

void Mixer::stopAll() {
  if (!open_) return;
  stopMusic();
  Mix_HaltChannel(kEveryChannel);
}

void Mixer::pauseAll() {
  if (!open_) return;
  Mix_PauseMusic();
  Mix_Pause(kEveryChannel);
}

void Mixer::resumeAll() {
  if (!open_) return;
  Mix_ResumeMusic();
  Mix_Resume(kEveryChannel);
}

bool Mixer::isAlive(Id id) const {
  // SDL_mixer counts paused sounds as playing, so they are alive too.
  if (isMusic(id)) return Mix_PlayingMusic();
  const auto channel = channelOf(id);
  return channel && Mix_Playing(*channel);
}

}  // namespace platform
