#pragma once

#include <map>
#include <vector>

class Json;

namespace common {

// Lists of the items that may drop, by what asks for one.
class DropTable {
 public:
  // An item joins a list by naming its number in "dropCategory".
  enum class eDropType {
    kCoin = 0,
    kKey = 1,
    kRecovery = 2,
    kBonus = 3,
    kFinalGem = 4,  // Has no list.
    kWeapon = 11,   // Each is drawn once until the next reset.
    kSubWeapon = 12,
    kSupply = 13,
    kGamble = 14,  // Now and then gives a sure bonus instead.
    kZoneClear = 21,
    kShop = 26,  // Each is drawn once until the next reset.
  };

  // Needs the item table and the progress flags.
  static void load();
  static void clear() { lists_.clear(); }
  // Refills the weapon, sub-weapon and shop lists, with whatever has been unlocked since.
  static void reset();

  // ItemIdx::kNone when the list is empty.
  static int getItemIdx(eDropType type);

 private:
  static void load_items(std::vector<int>& list, eDropType type);
  static int generateItemIdx(const std::vector<int>& list);
  static int generateItemIdxAndRemove(std::vector<int>& list);

  static inline std::map<eDropType, std::vector<int>> lists_;
};

class DropContentsGeneratorForTreasureBox {
 public:
  // The "dropGrade" of a box's data.
  enum class TreasureBoxGrade {
    kNormal = 1,
    kLocked = 2,
    kRich = 3,
    kSubWeapon = 4,
    kWeapon = 5,
    kBonus = 6,
    kListed = 10,  // One row of the box's own "item" lists.
  };

  // Both append to `out`; a draw from an empty list appends ItemIdx::kNone.
  static void generateIndexes(std::vector<int>& out, TreasureBoxGrade grade, const Json& data);
  static void generateIndexesOfNormal(std::vector<int>& out);
};

}  // namespace common
