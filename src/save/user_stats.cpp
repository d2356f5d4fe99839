/*
 * Holds four stats for each of three slots, every slot with its own file. UserStats limits the
 * amounts and passes calls on to the current slot, where change() does the sum and writes all four
 * stats. load() therefore has to come before the first change, or the file's other stats would be
 * overwritten.
 */
#include "save/user_stats.h"

#include <algorithm>
#include <array>

#include "save/save_file.h"

namespace zald {
namespace NS_USERSTATS {
namespace {

// One slot's stats and its file.
class UserStat {
 public:
  // The keys that the file stores them under.
  enum eUserStatType : save::Word { kAdditionalHP = 11, kAdditionalATK = 32, kTreasureLV = 78, kGEM = 130 };

  explicit UserStat(const char* fileName) : fileName_(fileName) {}

  void load() { kFormat.load(fileName_, values_); }
  void save() const { kFormat.save(fileName_, values_); }

  void clear() {
    values_ = {};
    save();
  }

  int get(eUserStatType type) const { return static_cast<int>(values_[placeOf(type)]); }

  // The cap applies to reading only: a stored 1500000 reads as 1000000 and stays as it is in the
  // file.
  int getUpgrade(eUserStatType type) const { return std::min(get(type), save::kLargestAmount); }

  void change(eUserStatType type, int amount) {
    save::Word& value = values_[placeOf(type)];
    // A negative amount works through unsigned wrapping: 5 + -3 gives 2. The mask keeps the value
    // to the 31 bits that the file can hold, so get() is never negative.
    value = (value + amount) & save::kValueBits;
    save();
  }

 private:
  using Field = save::KeyedFormat::Field;

  static constexpr Field kFields[] = {
      {kAdditionalHP, 0x2E709346, 0x229ECF18},
      {kAdditionalATK, 0x57276E48, 0x60B92881},
      {kTreasureLV, 0x649F9954, 0x50144F19},
      {kGEM, 0x104F800B, 0x7CF17646},
  };
  // The version line is compared as it stands in the file, so its scrambled form is the constant.
  static constexpr save::KeyedFormat kFormat{.versionLine = save::scramble(1000, 0x33D516DD),
                                             .fields = kFields};

  // The table's index is also the place in values_. Each stat type needs an entry, because a type
  // without one would give an index past the end.
  static size_t placeOf(save::Word type) { return std::ranges::find(kFields, type, &Field::key) - kFields; }

  const char* fileName_;
  std::array<save::Word, std::size(kFields)> values_{};
};

}  // namespace
}  // namespace NS_USERSTATS

namespace {

using NS_USERSTATS::UserStat;
using enum UserStat::eUserStatType;

UserStat slots[save::kSlotCount] = {UserStat("kvep.stats.resu"), UserStat("kvep.stats.resu1"),
                                    UserStat("kvep.stats.resu2")};
// Separate from the choice in RegionClearResults, so changing slots takes a call to each.
UserStat* current = slots;

}  // namespace

void UserStats::load() {
  for (UserStat& slot : slots) slot.load();
  selectUserStat(0);
}

void UserStats::save() { current->save(); }

void UserStats::selectUserStat(int slot) {
  if (save::isSlot(slot)) current = &slots[slot];
}

void UserStats::clearSaveData(int slot) {
  if (save::isSlot(slot)) slots[slot].clear();
}

void UserStats::clearAllSaveData() {
  for (UserStat& slot : slots) slot.clear();
}

int UserStats::get_AdditionalHP() { return current->getUpgrade(kAdditionalHP); }
int UserStats::get_AdditionalATK() { return current->getUpgrade(kAdditionalATK); }
int UserStats::get_TreasureLV() { return current->getUpgrade(kTreasureLV); }
int UserStats::get_GEM_Amount() { return current->get(kGEM); }

void UserStats::increase_AdditionalHP(int amount) { current->change(kAdditionalHP, std::max(amount, 0)); }
void UserStats::increase_AdditionalATK() { current->change(kAdditionalATK, 1); }
void UserStats::increase_TreasureLV() { current->change(kTreasureLV, 1); }
void UserStats::increase_GEM(int amount) { current->change(kGEM, std::max(amount, 0)); }

bool UserStats::spend_GEM(int amount) {
  // With 10 gems, 11 is refused and nothing changes, while 4 leaves 6. The check keeps the sum
  // below from falling under 0; a negative amount passes it and takes nothing.
  if (amount > current->get(kGEM)) return false;
  current->change(kGEM, -std::max(amount, 0));
  return true;
}

}  // namespace zald
