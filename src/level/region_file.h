#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "framework/json.h"
#include "framework/sound.h"

// A zone's place in its region.
struct ZoneCoords {
  int x = 0;
  int y = 0;

  constexpr auto operator<=>(const ZoneCoords&) const = default;
};

struct ZoneEntry {
  ZoneCoords coords;
  Color color = kBlack;
  std::string mapPath;
  int script = 0;
  std::string guideChainPath;  // Empty for none.
  Music bgm = Music::kNone;    // None plays the region's music.
};

// What a file under "world/" says about a region.
struct RegionFile {
  static constexpr int kNoAlias = -100;

  // Nothing, and a log line with the reason, when the file is unreadable or incomplete.
  static std::optional<RegionFile> read(const std::string& path);

  int id = 0;
  bool showAlias = false;
  int alias = kNoAlias;  // What the name banner shows.
  ZoneCoords start;
  int reinforceMax = 0;
  float monsterHPRateMin = 1;
  float monsterHPRateMax = 1;
  std::vector<ZoneEntry> zones;  // Each at coordinates of its own; one is at the start.
  Music bgm = Music::kStop;
  Json document;  // The HUD reads its "uiconfig".
};
