#pragma once

namespace zald {

// Lasting progress, shared by all slots, as groups of 31 flags. Every change is saved at once.
class GameFlags {
 public:
  enum class eProgressType {
    kStory = 0,        // By StoryFlag.
    kRegionClear = 1,  // By region group, 1 to 9.
    kPurchase = 2,     // This, kSecret and kSpare mean what the maps and the item table make of them.
    kSecret = 3,
    kRegionStart = 4,  // By region group.
    kSpare = 5,
    kNoCondition = 6,  // Never stored.
  };

  enum StoryFlag { kTitlePassed = 1, kOpeningSeen = 2, kSettingsVisited = 3 };

  static void load();
  static void save();
  static void clearSaveData();

  // A flag that does not exist reads false and cannot be set.
  static bool get(eProgressType type, int bit);
  static void set(eProgressType type, int bit, bool value);

  static void set_RegionClearFlag(int regionIdx);
  // Also unlocks the region's achievement.
  static void set_RegionStartFlag(int regionIdx);
};

}  // namespace zald
