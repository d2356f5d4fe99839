#pragma once

#include <map>
#include <random>
#include <vector>

#include "platform/geometry.h"

namespace test {

class HeadlessGame;

// Plays with no idea of the game: keys, a pad and three fingers at random, and now and then the window
// loses the focus or is minimised, or the pad is pulled out. The same seed gives the same play.
class Monkey {
 public:
  Monkey(HeadlessGame& game, unsigned seed) : game_(game), random_(seed) {}

  // One tick with whatever comes into its head. The screen is drawn every so often.
  void step();
  // A paused game is soon resumed, and its ticks do not count.
  long getTicksPlayed() const { return ticksPlayed_; }

  bool oneIn(int count) { return below(count) == 0; }
  int below(int count) { return static_cast<int>(random_() % count); }
  template <class Range>
  auto pick(const Range& choices) {
    return *std::next(std::begin(choices), below(static_cast<int>(std::size(choices))));
  }

 private:
  void act();
  void useFinger();
  void interrupt();
  void resumePlay();
  Vec2 anywhere();
  Vec2 onAnyWidget();

  HeadlessGame& game_;
  std::mt19937 random_;
  std::map<int, Vec2> fingersDown_;
  long ticksPlayed_ = 0;
};

}  // namespace test
