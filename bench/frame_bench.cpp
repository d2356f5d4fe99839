// What the software renderer takes to fill a frame of 1024 x 768 pixels, now and as it was, side by side.

#include <cstdlib>
#include <functional>

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "app/company_scene.h"
#include "desktop/offscreen_game.h"
#include "level/transition_scenes.h"
#include "measure.h"
#include "platform/desktop/gl_renderer.h"
#include "scenes/title_scene.h"
#include "support/busy_room.h"

namespace {

constexpr int kComparedEvery = 20;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// One processor thread for Mesa's software renderer, so that this thread's time is all the filling.
const bool kOnOneThread = [] {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
  setenv("LP_NUM_THREADS", "0", false);
  return true;
}();

using Pixels = std::vector<std::uint8_t>;

Pixels readFrame() {
  Pixels rgba(kWidth * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

int differingPixels(const Pixels& before, const Pixels& after) {
  int count = 0;
  for (size_t i = 0; i < before.size(); i += 4) count += !std::equal(&before[i], &before[i + 4], &after[i]);
  return count;
}

// With FRAME_PICTURES=FOLDER, the last frames of each scene are kept there as NAME_before.png and
// NAME_after.png, for ImageMagick's `compare -metric AE`.
void savePicture(const Pixels& rgba, const std::string& name) {
  const char* folder = std::getenv("FRAME_PICTURES");
  if (!folder) return;
  Pixels topFirst(rgba.size());
  for (int row = 0; row < kHeight; ++row)
    std::copy_n(&rgba[(kHeight - 1 - row) * kWidth * 4], kWidth * 4, &topFirst[row * kWidth * 4]);
  const platform::SdlPtr<SDL_Surface, SDL_FreeSurface> picture(SDL_CreateRGBSurfaceWithFormatFrom(
      topFirst.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_RGBA32));
  IMG_SavePNG(picture.get(), (std::string(folder) + "/" + name + ".png").c_str());
}

// Each frame is drawn by the window and by a renderer that draws every quad on the frame as it comes, as
// the window did before it saved on filling; only the drawing and the filling are timed.
void compare(benchmark::State& state, test::OffscreenGame& game, const std::function<void()>& tick,
             const std::string& name) {
  const auto fullSize = platform::GlRenderer::create(false);
  auto& baseline = *fullSize;
  bench::Samples before, after, beforeCalls, afterCalls;
  int differing = 0;
  for (auto _ : state) {
    tick();
    platform::GlRenderer::Counts now;
    before.add(bench::millisecondsOf([&] {
      baseline.beginFrame(game.window.getFrameSize(), game.director.getVisibleRect());
      game.director.draw(baseline);
      baseline.flush();
      glFinish();
    }));
    const auto old = baseline.getCounts();
    const auto frames = static_cast<benchmark::IterationCount>(before.count());
    const bool last = frames == state.max_iterations;
    const bool compares = frames % kComparedEvery == 0 || last;
    const Pixels beforePixels = compares ? readFrame() : Pixels{};
    after.add(bench::millisecondsOf([&] {
      now = game.window.draw(game.director);
      glFinish();
    }));
    state.SetIterationTime(after.last() / 1000);
    beforeCalls.add(old.drawCalls);
    afterCalls.add(now.drawCalls);
    if (!compares) continue;
    const Pixels afterPixels = readFrame();
    differing = std::max(differing, differingPixels(beforePixels, afterPixels));
    if (last) {
      savePicture(beforePixels, name + "_before");
      savePicture(afterPixels, name + "_after");
    }
  }
  state.counters["before_ms"] = before.mean();
  state.counters["after_ms"] = after.mean();
  state.counters["after/before"] = after.mean() / before.mean();
  state.counters["calls_before"] = beforeCalls.mean();
  state.counters["calls_after"] = afterCalls.mean();
  state.counters["differing_pixels"] = differing;
}

void tickOnce(test::OffscreenGame& game) { game.director.tick(test::kTick); }

struct Scene : test::OffscreenGame {
  Scene() { loadGameData(); }

  void show(::Scene* scene, float seconds) {
    director.replaceScene(scene);
    for (int tick = 0; tick < seconds / test::kTick; ++tick) director.tick(test::kTick);
  }
};

void TitleFrame(benchmark::State& state) {
  Scene game;
  game.show(titleScene::create(), 5);
  compare(
      state, game, [&] { tickOnce(game); }, "title");
}
BENCHMARK(TitleFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// Vesk sweeps, and the room shakes from time to time.
void LaboratoryFrame(benchmark::State& state) {
  Scene game;
  game.show(zald::gameoverLoadingScene::create("world/normal/intro0000.json"), 4);
  compare(
      state, game, [&] { tickOnce(game); }, "laboratory");
}
BENCHMARK(LaboratoryFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void BusyRoomFrame(benchmark::State& state) {
  Scene game;
  test::BusyRoom room(game.files);
  compare(
      state, game,
      [&] {
        room.prepareTick();
        room.tick();
      },
      "busy_room");
}
BENCHMARK(BusyRoomFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
