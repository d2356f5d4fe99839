#include "support/headless_game.h"

#include <gtest/gtest.h>

#include "app/company_scene.h"

namespace test {

void HeadlessGame::launch() {
  ASSERT_TRUE(application.onLaunch());
  tick();
}

void HeadlessGame::load() {
  launch();
  ASSERT_TRUE(loadGameData()) << testing::PrintToString(log.lines);
  show();
  log.lines.clear();
}

}  // namespace test
