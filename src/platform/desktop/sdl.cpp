#include "platform/desktop/sdl.h"

#include <fcntl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks for good. Were it unloaded, nothing would point at them any more,
// and the leak check would report them.
extern "C" int dlclose(void*) { return 0; }
#endif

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
