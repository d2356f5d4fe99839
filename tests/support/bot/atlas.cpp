/*
 * Searches remembered entrances breadth first. Each trip carries the gate of the present room that
 * it began with, so that gate can be returned however deep the search has gone.
 */
#include "support/bot/atlas.h"

#include <deque>
#include <set>

namespace test {

std::optional<int> Atlas::nextGate(const Notes& here, Hero hero, bool (*canWait)(ZoneCoords)) const {
  struct Trip {
    Entrance to;
    int firstGate;
  };
  std::deque<Trip> open;
  for (const auto& [gate, to] : here.ways) open.push_back({to, gate});

  // Gates may lead round in circles, so an entrance is followed once, which also ends the search.
  std::set<Entrance> seen;
  std::optional<int> toWhatCanWait;
  std::optional<int> toWayOut;
  // A way out elsewhere has to outrank the one here; between equals the nearer stays.
  int bestRank = here.wayOutRank;
  for (; !open.empty(); open.pop_front()) {
    const auto [to, firstGate] = open.front();
    if (!seen.insert(to).second) continue;
    const auto known = notes_.find(to);
    if (known == notes_.end()) {
      if (!canWait(to.room)) return firstGate;
      if (!toWhatCanWait) toWhatCanWait = firstGate;
      continue;
    }
    const Notes& notes = known->second;
    if (notes.hasLockedDoor && hero.hasKey) return firstGate;
    // Noted with 1 seal broken, a sealed door is worth another look at 2.
    if (notes.hasSealedDoor && notes.sealsBroken < hero.sealsBroken) return firstGate;
    if (notes.wayOutRank > bestRank) {
      bestRank = notes.wayOutRank;
      toWayOut = firstGate;
    }
    for (const auto& [gate, next] : notes.ways) open.push_back({next, firstGate});
  }
  return toWhatCanWait ? toWhatCanWait : toWayOut;
}

}  // namespace test
