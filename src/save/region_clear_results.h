#pragma once

#include "save/region_clear_result_package.h"

namespace zald {

// The three save slots. What names no slot acts on the current one.
class RegionClearResults {
 public:
  // Reads all three and selects the first, once: later calls change nothing until unload().
  static void load();
  // Forgets the slots, so that the next load reads their files again.
  static void unload();
  static void save();
  static void selectDataSlot(int slot);
  static void clearSaveData(int slot);
  static void clearAllSaveData();

  // Setting these does not save.
  static bool isActive();
  static void activeCurrentDataSlot();
  static Difficulty getDifficulty();
  static void setDifficulty(Difficulty difficulty);

  // The hero's state at the start of a new game.
  static const RegionClearResult& getStart();
  static const RegionClearResult& get(int regionIdx);
  static int getClearDataCount();
  static void add(int regionIdx, const RegionClearResult& result);
};

}  // namespace zald
