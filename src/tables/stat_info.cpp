/*
 * Reads the numbers of monsters and of the hero from their rows. The field names overlap but the
 * types do not: hpAmount and spd are floats for a monster and whole numbers for the hero.
 */
#include "tables/stat_info.h"

namespace common {

monsterStatInfo monsterStatInfo::create(const Json& row) {
  return {
      .hpType = row["hpType"].asInt(),
      .hpAmount = row["hpAmount"].asFloat(),
      .spd = row["spd"].asFloat(),
      .acc = row["acc"].asFloat(),
      .atk = row["atk"].asInt(),
      .distanceForAttack = row["distanceForAttack"].asFloat(),
  };
}

veskStatInfo veskStatInfo::create(const Json& row) {
  return {
      .hpType = row["hpType"].asInt(),
      .hpAmount = row["hpAmount"].asInt(),
      .spd = row["spd"].asInt(),
      .acc = row["acc"].asFloat(),
      .atk = row["atk"].asInt(),
      .atkSpd = row["atkSpd"].asInt(),
  };
}

// Looks the row up on each call, so the table has to be loaded beforehand.
const veskStatInfo& veskStatInfo::ofHero() { return *veskStatInfoTable::get(kHeroIdx); }

}  // namespace common
