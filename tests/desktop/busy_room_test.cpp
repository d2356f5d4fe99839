#include "support/busy_room.h"

#include <gmock/gmock.h>

#include "app/company_scene.h"
#include "desktop/offscreen_game.h"

namespace {

// On average, since a swing into the crowd makes a dozen enemies flash, and each may take a call.
TEST(BusyRoom, DrawsInAtMostThirtyCalls) {
  constexpr int kFrames = 60;
  test::OffscreenGame game;
  ASSERT_TRUE(loadGameData());
  test::BusyRoom room(game.files);
  int calls = 0;
  for (int i = 0; i < kFrames; ++i) {
    room.prepareTick();
    room.tick();
    const auto counts = game.window.draw(game.director);
    ASSERT_GT(counts.quads, 300);
    calls += counts.drawCalls;
  }
  EXPECT_LE(calls, 30 * kFrames);
}

}  // namespace
