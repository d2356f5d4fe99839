#pragma once

#include "app/application.h"
#include "support/test_host.h"

namespace test {

// The whole game on the test host. Each one starts clean, and only one is alive at a time.
class HeadlessGame : public TestHost {
 public:
  using TestHost::TestHost;

  // Starts the game as the desktop does, at the splash.
  void launch();
  // Loads what the splash would load and shows an empty scene.
  void load();

  zald::Application application;
};

}  // namespace test
