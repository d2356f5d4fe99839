#pragma once

#include <map>

#include "save/difficulty.h"

namespace zald {

// The hero's state on clearing a region. As it stands here, it is the result of a region not yet cleared.
struct RegionClearResult {
  bool operator==(const RegionClearResult&) const = default;
  bool isCleared() const { return ID != -1; }

  int ID = -1;  // The region's save key.
  int remainHP = 4;
  int remainGOLD = 0;
  int remainKEY = 0;
  int weaponID = 1;
  int weaponREINFORCE = 0;
  int instantHP = 0;
  int instantATK = 0;
  int instantATKSPD = 0;
  int instantMOVESPD = 0;
};

// One save slot and its file.
class RegionClearResultPackage {
 public:
  explicit RegionClearResultPackage(int slot) : slot_(slot) {}

  // Keeps what comes before any damage; a missing file is written empty.
  void load();
  void save() const;
  void clearAllSaveData();

  const RegionClearResult& get(int regionIdx) const;
  int getClearDataCount() const { return static_cast<int>(results_.size()); }
  // Stores it under the region's save key, saves and sets the region's clear flag.
  void add(int regionIdx, RegionClearResult result);

  bool inUse = false;
  Difficulty difficulty = DIFFICULTY_EASY;

 private:
  int slot_;
  std::map<int, RegionClearResult> results_;
};

}  // namespace zald
