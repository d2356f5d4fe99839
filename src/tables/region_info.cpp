/*
 * Answers questions about a region from one constant table: its file, the key its result is saved
 * under and the region before it. The lookups share findRegion(), and each caller chooses its own
 * answer for a number that the table lacks. The path also depends on the difficulty, which is read
 * afresh on each call.
 */
#include "tables/region_info.h"

#include <algorithm>

#include "save/region_clear_results.h"

namespace common {
namespace {

using namespace RegionIdx;

struct RegionRow {
  int idx;
  const char* file;
  int saveKey;
  int preceding;
};

// Floors of one level share a save key, so 503 is saved under 500. The preceding region can differ
// between them: 500 names 400, while 501 to 503 name none.
constexpr RegionRow kRegions[] = {
    {kIntro, "intro0000.json", kIntro, kNone},
    {kCastleDungeon, "castleDungeon.json", kCastleDungeon, kIntro},
    {kLevel1, "level001_0.json", kLevel1, kCastleDungeon},
    {kLevel1_1, "level001_1.json", kLevel1, kCastleDungeon},
    {kLevel2, "level002.json", kLevel2, kLevel1},
    {kLevel3, "level003_0.json", kLevel3, kLevel2},
    {kLevel3_1, "level003_1.json", kLevel3, kNone},
    {kLevel3_2, "level003_2.json", kLevel3, kNone},
    {kLevel3_3, "level003_3.json", kLevel3, kNone},
    {kBonus, "bonus001.json", kBonus, kLevel3},
    {kLevel4, "level004.json", kLevel4, kBonus},
    {kLevel5, "level005.json", kLevel5, kLevel4},
    {kLevel6, "level006.json", kLevel6, kLevel5},
};

const RegionRow* findRegion(int regionIdx) {
  const auto* row = std::ranges::find(kRegions, regionIdx, &RegionRow::idx);
  return row != std::end(kRegions) ? row : nullptr;
}

}  // namespace

std::string RegionInfo::getRegionPath(int regionIdx) {
  const char* prefix = nullptr;
  switch (zald::RegionClearResults::getDifficulty()) {
    case zald::DIFFICULTY_EASY: prefix = "world/easy/easy_"; break;
    case zald::DIFFICULTY_NORMAL: prefix = "world/normal/"; break;
    // Any other difficulty gives an empty path before the region is looked up, so not even the
    // practice room is returned.
    default: return {};
  }
  const RegionRow* row = findRegion(regionIdx);
  // Region 400 gives "world/easy/easy_level002.json" on easy and "world/normal/level002.json" on
  // normal.
  return row ? std::string(prefix) + row->file : "world/practice.json";
}

const std::string& RegionInfo::getLobbyPath() {
  static const std::string kPath = "world/mainmenu.json";
  return kPath;
}

int RegionInfo::getLastRegionIdx(int regionIdx) {
  const RegionRow* row = findRegion(regionIdx);
  return row ? row->preceding : kNone;
}

int RegionInfo::convertRegionIdx_To_HasSaveDataRegionIdx(int regionIdx) {
  const RegionRow* row = findRegion(regionIdx);
  return row ? row->saveKey : kNone;
}

}  // namespace common
