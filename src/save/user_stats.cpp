#include "save/user_stats.h"

#include <algorithm>
#include <array>

#include "save/save_file.h"

namespace zald {
namespace {

enum Stat { kAdditionalHP, kAdditionalATK, kTreasureLV, kGEM, kStatCount };

constexpr save::KeyedFormat::Field kStats[kStatCount] = {
    {11, 0x2E709346, 0x229ECF18},
    {32, 0x57276E48, 0x60B92881},
    {78, 0x649F9954, 0x50144F19},
    {130, 0x104F800B, 0x7CF17646},
};
constexpr save::KeyedFormat kFormat{.versionLine = save::scramble(1000, 0x33D516DD), .fields = kStats};
constexpr const char* kFileNames[save::kSlotCount] = {"kvep.stats.resu", "kvep.stats.resu1",
                                                      "kvep.stats.resu2"};

std::array<save::Word, kStatCount> slots[save::kSlotCount];
int currentSlot = 0;

int get(Stat stat) { return static_cast<int>(slots[currentSlot][stat]); }

void change(Stat stat, int amount) {
  save::Word& value = slots[currentSlot][stat];
  value = (value + amount) & save::kValueBits;
  UserStats::save();
}

}  // namespace

void UserStats::load() {
  for (int slot = 0; slot < save::kSlotCount; ++slot) kFormat.load(kFileNames[slot], slots[slot]);
  currentSlot = 0;
}

void UserStats::save() { kFormat.save(kFileNames[currentSlot], slots[currentSlot]); }

void UserStats::selectUserStat(int slot) {
  if (save::isSlot(slot)) currentSlot = slot;
}

void UserStats::clearSaveData(int slot) {
  if (!save::isSlot(slot)) return;
  slots[slot] = {};
  kFormat.save(kFileNames[slot], slots[slot]);
}

void UserStats::clearAllSaveData() {
  for (int slot = 0; slot < save::kSlotCount; ++slot) clearSaveData(slot);
}

int UserStats::get_AdditionalHP() { return get(kAdditionalHP); }
int UserStats::get_AdditionalATK() { return get(kAdditionalATK); }
int UserStats::get_TreasureLV() { return get(kTreasureLV); }
int UserStats::get_GEM_Amount() { return get(kGEM); }

void UserStats::increase_AdditionalHP(int amount) { change(kAdditionalHP, std::max(amount, 0)); }
void UserStats::increase_AdditionalATK() { change(kAdditionalATK, 1); }
void UserStats::increase_TreasureLV() { change(kTreasureLV, 1); }
void UserStats::increase_GEM(int amount) { change(kGEM, std::max(amount, 0)); }

bool UserStats::spend_GEM(int amount) {
  if (amount > get(kGEM)) return false;
  change(kGEM, -std::max(amount, 0));
  return true;
}

}  // namespace zald
