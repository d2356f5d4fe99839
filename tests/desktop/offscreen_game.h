#pragma once

#include "app/application.h"
#include "desktop/offscreen_host.h"

namespace test {

// The whole game on the real window and mixer, at its usual size, showing the splash.
struct OffscreenGame : OffscreenHost {
  OffscreenGame() : OffscreenHost({512, 384}) {
    application.onLaunch();
    director.tick(kTick);
  }

  zald::Application application;
};

}  // namespace test
