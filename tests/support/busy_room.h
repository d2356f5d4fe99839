#pragma once

#include <random>

namespace test {

struct TestFiles;

struct Crowd {
  int bullets = 200;
  // Besides the boss.
  int enemies = 30;
  // Further rooms of the region, each with a boss and as many enemies.
  int otherRooms = 0;
};

// A fight that never ends, on any host whose game data is loaded: a boss and enemies of many kinds beset a
// hero who runs in circles and swings his sword, in a steady hail of shots. Nobody dies.
class BusyRoom {
 public:
  // Plays until the fight is in full swing.
  explicit BusyRoom(TestFiles& files, const Crowd& crowd = {});

  // The hero's keys for the next tick, and a count of the shots that have to be replaced.
  void prepareTick();
  // Fires those shots and ticks: all of this is the game's own work.
  void tick();

 private:
  void fireFromTheWalls();

  Crowd crowd_;
  std::mt19937 random_;
  int ticks_ = 0;
  int missingBullets_ = 0;
};

}  // namespace test
