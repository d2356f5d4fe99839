/*
 * Picks the ending world for a finished run from its region, its room, the difficulty and whether
 * the hero lives. Deaths and survivals have separate rules, and a run that fits none has no
 * ending.
 */
#include "level/endings.h"

#include <algorithm>

#include "tables/region_info.h"

using namespace common::RegionIdx;

namespace {

constexpr ZoneCoords kLastBossRoom{10, 15};
// Has an ending just for a living hero; a death here gives none.
constexpr ZoneCoords kTrueLastBossRoom{10, 16};

// The ending region of a death in this room, or null.
const char* endingOfDeath(const RunEnd& end) {
  const auto in = [&](std::initializer_list<ZoneCoords> rooms) {
    return std::ranges::count(rooms, end.zone) > 0;
  };
  switch (end.regionIdx) {
    case kIntro: return in({{10, 8}, {10, 9}, {10, 10}}) ? "world/ending01.json" : nullptr;
    // Both regions share these rooms, so the same coordinates lead to the same ending in either.
    case kLevel1:
    case kLevel1_1:
      if (in({{8, 14}, {10, 11}, {10, 12}, {12, 13}})) return "world/ending02.json";
      return in({{12, 14}}) ? "world/ending03.json" : nullptr;
    case kLevel2: return in({{11, 11}}) ? "world/ending04.json" : nullptr;
    case kLevel3:
    case kLevel3_1:
    case kLevel3_2:
    case kLevel3_3:
      if (!in({{10, 14}})) return nullptr;
      return end.difficulty == zald::DIFFICULTY_EASY ? "world/ending05_easy.json" : "world/ending05.json";
    case kLevel6: return in({kLastBossRoom}) ? "world/ending10.json" : nullptr;
    default: return nullptr;
  }
}

}  // namespace

std::optional<Ending> findEnding(const RunEnd& end) {
  if (!end.heroAlive) {
    // A death elsewhere falls through to the empty result and never reaches the survivor's
    // branches.
    if (const char* worldFile = endingOfDeath(end)) return Ending{worldFile};
  } else if (end.regionIdx == kLevel6 && end.zone == kLastBossRoom) {
    return Ending{"world/ending11.json", end.difficulty == zald::DIFFICULTY_EASY};
  } else if (end.regionIdx == kLevel6 && end.zone == kTrueLastBossRoom) {
    return Ending{.worldFile = "world/ending12.json", .clearsRegion = true, .isPlayed = true};
  }
  return std::nullopt;
}
