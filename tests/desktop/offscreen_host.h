#pragma once

#include <cstdlib>

#include "platform/desktop/mixer.h"
#include "platform/desktop/window.h"
#include "save/region_clear_results.h"
#include "support/test_host.h"

namespace test {

struct OffscreenDrivers {
  OffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
  }
};

// The real window and mixer, on drivers that need no screen and no sound card. A point is 2 x 2 pixels.
struct OffscreenHost : OffscreenDrivers {
  static constexpr Size kPoints{64, 48};

  explicit OffscreenHost(Size points = kPoints) {
    if (!window.openWindow("test", points * 2)) throw std::runtime_error(log.lines.back());
    director.setDesignResolution(points);
    director.replaceScene(scene);
    director.tick(kTick);
    // The slots are read once a launch, and each host is a launch of its own.
    zald::RegionClearResults::unload();
  }

  TempDirectory saves;
  RecordedLog log;
  TestFiles files{assetDirectory(), saves.path()};
  platform::Window window;
  platform::Mixer mixer{log};
  SeededEntropy entropy{1};
  platform::GameServices gameServices;
  platform::Host host{log, files, mixer, window, entropy, gameServices};
  Director director{host};
  Scene* scene = makeNode<Scene>();
};

}  // namespace test
