#pragma once

#include <map>
#include <vector>

#include "level/region_file.h"

namespace test {

// What the bot has learnt of a region. It goes by entrances, since a room's doorways need not be joined.
class Atlas {
 public:
  struct Entrance {
    auto operator<=>(const Entrance&) const = default;
    ZoneCoords room;
    int gate;
  };

  // What could be reached from an entrance when he last left by it.
  struct Notes {
    std::map<int, Entrance> ways;  // By gate.
    bool hasLockedDoor = false;
    bool hasSealedDoor = false;
    int sealsBroken = 0;
    int wayOutRank = 0;  // 0 when there is no way out of the region; he takes the highest.
  };

  struct Hero {
    bool hasKey;
    int sealsBroken;
  };

  void note(Entrance entrance, const Notes& notes) { notes_[entrance] = notes; }
  void forget() { notes_.clear(); }

  // The gate to take towards the nearest place that is new or may have opened, with rooms that
  // `canWait` last; then towards the best way out. Nothing when that is here, or when there is none.
  std::optional<int> nextGate(const Notes& here, Hero hero, bool (*canWait)(ZoneCoords)) const;

 private:
  std::map<Entrance, Notes> notes_;
};

}  // namespace test
