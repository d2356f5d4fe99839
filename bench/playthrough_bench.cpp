// How fast the bot gets from the splash to the staff roll, headless. Its own thinking is included.

#include <benchmark/benchmark.h>

#include "measure.h"
#include "scenes/staff_roll_scene.h"
#include "support/bot/bot.h"
#include "support/headless_game.h"
#include "support/screen.h"

namespace {

void Playthrough(benchmark::State& state) {
  constexpr unsigned kSeed = 1;
  for (auto _ : state) {
    test::HeadlessGame game({.seed = kSeed});
    test::Bot bot(game, zald::DIFFICULTY_NORMAL, kSeed);
    // Setting up the game and the bot stays outside the measured time, while the launch counts.
    const double milliseconds = bench::millisecondsOf([&] {
      game.launch();
      bot.playUntil(test::isIn<staffRollScene>);
    });
    const double seconds = milliseconds / 1000;
    // Game time in seconds, from the ticks that were run. If 1800 seconds are played in 60 of
    // processor time, x_real_time is 30 and played_minutes is also 30.
    const double played = static_cast<double>(game.ticksSoFar) * test::kTick;
    state.SetIterationTime(seconds);
    state.counters["played_minutes"] = played / 60;
    state.counters["x_real_time"] = played / seconds;
    state.counters["decoded_in_play"] = static_cast<double>(game.decodedInPlay().size());
  }
}
BENCHMARK(Playthrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
