/*
 * Loads and empties the data tables together, by folding the static load and clear of a list of
 * table types into one call each.
 */
#include "tables/tables.h"

#include "tables/ai_info.h"
#include "tables/drop_table.h"
#include "tables/effect_info.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"
#include "tables/passage_info.h"
#include "tables/projectile_info.h"
#include "tables/script_table.h"

namespace common {
namespace {

template <class... Tables>
struct TableChain {
  // The fold goes from left to right and stops at the first false: if itemInfoTable fails,
  // objectInfoTable and those after it are not tried.
  static bool load() { return (Tables::load() && ...); }
  static void clear() { (Tables::clear(), ...); }
};

// The monsters come after the stats that they point at.
using RecordTables = TableChain<veskStatInfoTable, monsterStatInfoTable, monsterInfoTable, warpInfoTable,
                                gateInfoTable, aiInfoTable, itemInfoTable, objectInfoTable,
                                tmxObjectInfoTable, projectileInfoTable, effectInfoTable>;

}  // namespace

bool loadTables() { return RecordTables::load() && uiScriptTable::load(Setting::getLanguageType()); }

void unloadTables() {
  RecordTables::clear();
  uiScriptTable::clear();
  // These two are not filled by loadTables, yet have to be emptied with the rest.
  openingScriptTable::clear();
  DropTable::clear();
}

}  // namespace common
