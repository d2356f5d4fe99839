// What loading costs in time and in memory.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/company_scene.h"
#include "desktop/offscreen_game.h"
#include "framework/sound.h"
#include "level/transition_scenes.h"
#include "measure.h"
#include "support/played_game.h"
#include "support/shipped_assets.h"

namespace {

constexpr char kCampaign[] = "world/normal";

// The transition scene enters in one tick, and in the next it builds the region and enters that.
double timeRegionChange(const std::string& path) {
  director().replaceScene(zald::gameoverLoadingScene::create(path));
  director().tick(test::kTick);
  const double milliseconds = bench::millisecondsOf([] { director().tick(test::kTick); });
  if (!Region::running()) throw std::runtime_error("cannot build " + path);
  return milliseconds;
}

// With the real decoders and uploads, as all times here.
void SplashLoad(benchmark::State& state) {
  for (auto _ : state) {
    const test::OffscreenGame game;
    state.SetIterationTime(bench::millisecondsOf(loadGameData) / 1000);
  }
}
BENCHMARK(SplashLoad)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Each region is the first of its game, so it finds none of its pictures loaded.
void SlowestRegionBuild(benchmark::State& state) {
  constexpr int kBuilds = 3;
  for (auto _ : state) {
    double slowest = 0;
    for (const std::string& path : test::assetsIn(kCampaign)) {
      bench::Samples builds;
      size_t rooms = 0;
      for (int i = 0; i < kBuilds; ++i) {
        const test::OffscreenGame game;
        loadGameData();
        builds.add(timeRegionChange(path));
        rooms = Region::running()->getZones().size();
      }
      if (builds.median() < slowest) continue;
      slowest = builds.median();
      state.SetLabel(path + ", " + std::to_string(rooms) + " rooms");
    }
    state.SetIterationTime(slowest / 1000);
  }
}
BENCHMARK(SlowestRegionBuild)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

double heapBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Looks into every room of every region, and gives the most that the heap held.
double tourRegions(test::PlayedGame& game, const std::vector<std::string>& paths) {
  double most = 0;
  for (const std::string& path : paths) {
    game.enterRegion(path);
    for (const auto& [coords, zone] : game.region().getZones()) {
      game.region().requestMoveNextZone(coords, Zone::kStartPoint);
      game.hero().damagedSleepOn();
      game.run(1);
      most = std::max(most, heapBytes());
    }
  }
  // The test host's records are not the game's.
  game.show();
  common::zaldSound::end();
  game.audio.sounds.clear();
  game.log.lines.clear();
  return most;
}

// Headless, and so without the pixels and samples that the drivers hold.
void HeapOverRegionChanges(benchmark::State& state) {
  constexpr size_t kChanges = 100;
  const std::vector<std::string> paths = test::assetsIn(kCampaign);
  for (auto _ : state) {
    const double empty = heapBytes();
    test::PlayedGame game;
    double most = tourRegions(game, paths);
    const double afterFirstTour = heapBytes();
    size_t changes = 0;
    for (; changes < kChanges; changes += paths.size()) most = std::max(most, tourRegions(game, paths));
    const double growth = heapBytes() - afterFirstTour;
    state.counters["growth_kB"] = growth / 1e3;
    state.counters["changes"] = static_cast<double>(changes);
    state.counters["most_MB"] = (most - empty) / 1e6;
  }
}
BENCHMARK(HeapOverRegionChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
