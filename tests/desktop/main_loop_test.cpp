/*
 * Checks how passing time becomes fixed steps, first on the clock alone and then in a running main
 * loop. The loop test drives itself: each stage queues the window event that leads to the next,
 * from minimising to restoring to quitting.
 */
#include "platform/desktop/main_loop.h"

#include <gmock/gmock.h>

#include "desktop/offscreen_host.h"

using platform::StepClock;

namespace {

TEST(StepClock, KeepsSixtyStepsASecondAtAnyFrameRate) {
  for (const int framesPerSecond : {24, 59, 144}) {
    StepClock clock;
    int steps = 0;
    for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
      steps += clock.takeDueSteps(static_cast<double>(frame) / framesPerSecond);
    // The last frame falls just short of ten seconds: at 24 frames a second it is at 239 / 24, or
    // about 597 steps.
    EXPECT_NEAR(steps, 600, 3) << framesPerSecond;
  }
}

TEST(StepClock, DropsTheTimeOfALongStall) {
  StepClock clock;
  EXPECT_EQ(clock.takeDueSteps(5), StepClock::kMaxCatchUp);
  // The same moment again gives nothing, so the steps above the limit are dropped and not owed.
  EXPECT_EQ(clock.takeDueSteps(5), 0);
  EXPECT_EQ(clock.takeDueSteps(5 + StepClock::kStep), 1);
}

void sendWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
  SDL_PushEvent(&event);
}

struct MainLoop : testing::Test, test::OffscreenHost, platform::Application {
  ContextAttributes getContextAttributes() const override { return {}; }
  bool onLaunch() override { return true; }
  void onEnterBackground() override {
    story += "background ";
    director.stopAnimation();
    sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  }
  void onEnterForeground() override {
    story += "foreground ";
    director.startAnimation();
    // Without this event run() would not return.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  }

  std::string story;
};

TEST_F(MainLoop, TicksInFixedStepsAndTellsOfMinimisingAndRestoring) {
  scene->schedule("tick", 0, [](float dt) { EXPECT_EQ(dt, test::kTick); });
  scene->scheduleOnce("minimise", 0.1f, [] { sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED); });
  platform::MainLoop(*this, director, window).run();
  EXPECT_EQ(story, "background foreground ");
}

}  // namespace
