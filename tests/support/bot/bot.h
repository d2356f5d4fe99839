#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "save/difficulty.h"
#include "support/bot/explorer.h"
#include "support/test_host.h"

namespace test {

// Plays the game from any screen on, in the first slot, through keys and touches. It reads the game's state
// to steer, and the only thing that it changes is the hero's hit points, if it may.
class Bot {
 public:
  struct Room {
    bool operator==(const Room&) const = default;
    int region;
    ZoneCoords zone;
  };

  struct Tally {
    std::set<ZoneCoords> rooms;
    float seconds = 0;
    int hits = 0;
    std::map<ZoneCoords, float> bossSeconds;
  };

  // The seed is only for the message of a failure.
  Bot(TestHost& game, zald::Difficulty difficulty, unsigned seed)
      : game_(game), difficulty_(difficulty), seed_(seed) {}

  // Throws, naming region, room and seed, when it gets nowhere or dies where it did not mean to.
  void playUntil(const std::function<bool()>& done);

  std::string tallyTable() const;
  std::string whereabouts() const;
  // The files of the regions that it has been in, in order.
  const std::vector<std::string>& journey() const { return journey_; }

  bool heals = true;
  std::optional<Room> diesIn;

 private:
  void playRegion();
  void playMenus();
  void keepTally();

  TestHost& game_;
  zald::Difficulty difficulty_;
  unsigned seed_;

  std::unique_ptr<Explorer> explorer_;
  std::set<ZoneCoords> roomsOfVisit_;
  float secondsWithoutNews_ = 0;
  float untilNextTap_ = 0;
  int hitsSoFar_ = 0;
  std::map<int, Tally> tallies_;
  std::vector<std::string> journey_;
};

}  // namespace test
