// What the busy room and its HUD ask of the real renderer.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "app/company_scene.h"
#include "desktop/offscreen_game.h"
#include "measure.h"
#include "support/busy_room.h"

namespace {

// The time is the game's and the driver's, up to the last draw call, without the filling of pixels.
void Draw(benchmark::State& state) {
  test::OffscreenGame game;
  loadGameData();
  test::BusyRoom room(game.files);
  bench::Samples calls, quads;
  for (auto _ : state) {
    room.prepareTick();
    room.tick();
    platform::GlRenderer::Counts counts;
    state.SetIterationTime(bench::millisecondsOf([&] { counts = game.window.draw(game.director); }) / 1000);
    glFinish();
    calls.add(counts.drawCalls);
    quads.add(counts.quads);
  }
  state.counters["calls"] = calls.mean();
  state.counters["p99_calls"] = calls.percentile(99);
  state.counters["most_calls"] = calls.max();
  state.counters["quads"] = quads.mean();
}
BENCHMARK(Draw)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
