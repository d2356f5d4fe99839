#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace platform {

template <auto destroy>
struct SdlDeleter {
  void operator()(auto* object) const { destroy(object); }
};

// Owns an object that SDL made, given the function that frees it.
template <class T, auto destroy>
using SdlPtr = std::unique_ptr<T, SdlDeleter<destroy>>;

// SDL's loaders offer to close a stream themselves, but the mixer's forget to when a file is bad.
using Stream = SdlPtr<SDL_RWops, SDL_RWclose>;

// Keeps a part of SDL started for as long as it lives.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags);
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool isStarted() const { return started_; }

 private:
  Uint32 flags_;
  bool started_;
};

// System libraries print pages of complaints while SDL tries one driver after another. This silences the
// error stream while it lives, so that the player reads only our one line.
class QuietProbe {
 public:
  QuietProbe();
  QuietProbe(const QuietProbe&) = delete;
  ~QuietProbe();

 private:
  int savedStream_;
};

// A stream for SDL's loaders. The bytes must outlive it.
inline Stream streamOver(const std::string& bytes) {
  return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

}  // namespace platform
