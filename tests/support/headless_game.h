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

  // The pictures and effects that had to be decoded while a region ran, and so held up a tick of play.
  std::set<std::string> decodedInPlay() const;

  zald::Application application;

 private:
  std::set<std::string> picturesOfPlay_;
};

}  // namespace test
