#include "platform/desktop/sdl.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
  const QuietProbe quiet;
  started_ = SDL_InitSubSystem(flags) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (started_) SDL_QuitSubSystem(flags_);
}

QuietProbe::QuietProbe() : savedStream_(dup(STDERR_FILENO)) {
  const int nowhere = savedStream_ >= 0 ? open("/dev/null", O_WRONLY) : -1;
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietProbe::~QuietProbe() {
  if (savedStream_ < 0) return;
  dup2(savedStream_, STDERR_FILENO);
  close(savedStream_);
}

}  // namespace platform
