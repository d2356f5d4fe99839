// What a tick costs in the busy room, and how that grows.

#include <benchmark/benchmark.h>

#include "framework/physics_world.h"
#include "measure.h"
#include "support/busy_room.h"
#include "support/played_game.h"

namespace {

constexpr int kTicks = 1200;

struct Fight {
  explicit Fight(const test::Crowd& crowd) : room(game.files, crowd) {}

  double timeTick() {
    room.prepareTick();
    return bench::millisecondsOf([this] { room.tick(); });
  }

  test::PlayedGame game;
  test::BusyRoom room;
};

void Tick(benchmark::State& state) {
  Fight fight({});
  bench::Samples ticks, steps, ratios;
  for (auto _ : state) {
    const double tick = fight.timeTick();
    // Box2D times its step by the wall clock, so medians have to keep out the steps that were interrupted.
    const double step = Play::getB2World()->GetProfile().step;
    state.SetIterationTime(tick / 1000);
    ticks.add(tick);
    steps.add(step);
    ratios.add(tick / step);
  }
  state.counters["p99_ms"] = ticks.percentile(99);
  state.counters["physics_ms"] = steps.median();
  state.counters["tick/physics"] = ratios.median();
  state.counters["monsters"] = test::PlayedGame::zone().getEnemyCount();
}
BENCHMARK(Tick)->UseManualTime()->Iterations(15 * kTicks)->Unit(benchmark::kMillisecond);

double meanTick(const test::Crowd& crowd) {
  Fight fight(crowd);
  bench::Samples ticks;
  for (int i = 0; i < kTicks; ++i) ticks.add(fight.timeTick());
  return ticks.mean();
}

// The two take turns, so that a change in the machine's speed falls on both.
void compare(benchmark::State& state, const test::Crowd& few, const test::Crowd& many) {
  bench::Samples before, after;
  for (auto _ : state) {
    before.add(meanTick(few));
    const double tick = meanTick(many);
    after.add(tick);
    state.SetIterationTime(tick / 1000);
  }
  state.counters["from_ms"] = before.mean();
  state.counters["times"] = after.mean() / before.mean();
}

void inTurns(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

// Also with the boss alone, since the enemies' share hides some of the growth.
void TickWithTenTimesTheBullets(benchmark::State& state) {
  const auto bullets = static_cast<int>(state.range(0));
  const auto enemies = static_cast<int>(state.range(1));
  compare(state, {bullets, enemies}, {10 * bullets, enemies});
}
BENCHMARK(TickWithTenTimesTheBullets)
    ->ArgNames({"from", "enemies"})
    ->ArgsProduct({{20, 200}, {30, 0}})
    ->Apply(inTurns);

void TickWithOtherRooms(benchmark::State& state) {
  compare(state, {}, {.otherRooms = static_cast<int>(state.range())});
}
BENCHMARK(TickWithOtherRooms)->ArgName("rooms")->Arg(20)->Apply(inTurns);

}  // namespace
