#pragma once

#include <string>

namespace common {

// The regions in the order of play. Those that share a hundred are floors of one level.
namespace RegionIdx {
enum : int {
  kNone = -1,
  kIntro = 100,
  kCastleDungeon = 200,
  kLevel1 = 300,
  kLevel1_1 = 301,
  kLevel2 = 400,
  kLevel3 = 500,
  kLevel3_1 = 501,
  kLevel3_2 = 502,
  kLevel3_3 = 503,
  kBonus = 600,
  kLevel4 = 700,
  kLevel5 = 800,
  kLevel6 = 900,
  kLastEnding = 10001,  // Leaving it rolls the credits.
};
}  // namespace RegionIdx

class RegionInfo {
 public:
  // The region's file at the current slot's difficulty; an unknown region is the practice room.
  static std::string getRegionPath(int regionIdx);
  static const std::string& getLobbyPath();
  // The region whose result a shortcut to this one starts from, or kNone.
  static int getLastRegionIdx(int regionIdx);
  // The key under which the region's result is saved, or kNone.
  static int convertRegionIdx_To_HasSaveDataRegionIdx(int regionIdx);
};

}  // namespace common
