#pragma once

namespace zald {

// What outlives a run, for each save slot: the permanent upgrades and the gems. Every change is saved at
// once. What names no slot acts on the current one.
class UserStats {
 public:
  // Reads all three slots and selects the first.
  static void load();
  static void save();
  static void selectUserStat(int slot);
  static void clearSaveData(int slot);
  static void clearAllSaveData();

  static int get_AdditionalHP();
  static int get_AdditionalATK();
  // Extra money for every coin picked up.
  static int get_TreasureLV();
  static int get_GEM_Amount();

  // A negative amount counts as 0.
  static void increase_AdditionalHP(int amount);
  static void increase_AdditionalATK();
  static void increase_TreasureLV();
  static void increase_GEM(int amount);
  static bool spend_GEM(int amount);
};

}  // namespace zald
