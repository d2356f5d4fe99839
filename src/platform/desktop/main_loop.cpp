/*
 * Advances the director in fixed steps of time and draws after some of them, at the director's
 * frame interval. Each pass ticks and sleeps, then empties the event queue, so a quit takes effect
 * once the pass is over.
 */
#include "platform/desktop/main_loop.h"

#include <chrono>
#include <thread>

#include "platform/desktop/window.h"
#include "platform/director.h"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kIdleSleep{0.05};

double now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

MainLoop::MainLoop(Application& application, Director& director, Window& window)
    : application_(application), director_(director), window_(window), devices_(director, window) {}

void MainLoop::run() {
  clock_.restart(now());
  while (!closed_) {
    if (director_.isAnimating()) {
      advance();
      // A step that is already due gives a negative time, which returns at once.
      std::this_thread::sleep_for(Seconds(clock_.getNextStepTime() - now()));
    } else {
      std::this_thread::sleep_for(kIdleSleep);
      // Time spent idle must not come due as steps once animation starts again.
      clock_.restart(now());
    }
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  }
}

void MainLoop::advance() {
  const int steps = clock_.takeDueSteps(now());
  for (int step = 0; step < steps; ++step) director_.tick(static_cast<float>(StepClock::kStep));

  secondsUntilDraw_ -= steps * StepClock::kStep;
  if (steps == 0 || secondsUntilDraw_ > StepClock::kStep / 2) return;
  // Counted in steps, with an interval of 2: a draw at 0 left sets 2, the next step leaves 1 and
  // skips, the one after leaves 0 and draws. After a stall that leaves -4, the floor of -0.5 gives
  // 1.5, so missed draws are not made up.
  secondsUntilDraw_ = std::max(secondsUntilDraw_, -StepClock::kStep / 2) + director_.getFrameInterval();
  window_.draw(director_);
  window_.present(now());
}

void MainLoop::handle(const SDL_Event& event) {
  devices_.handle(event);
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    // Not every window manager reports the restoring itself.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: setInBackground(false); break;
    default: break;
  }
}

void MainLoop::setInBackground(bool inBackground) {
  // Several events can report one return, so only a real change reaches the application.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (inBackground) {
    application_.onEnterBackground();
  } else {
    application_.onEnterForeground();
  }
}

}  // namespace platform
