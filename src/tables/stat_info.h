/*
 * Holds the combat numbers of monsters and of the hero, each sort in a table of its own. Neither
 * record keeps its row number.
 */
#pragma once

#include "tables/table.h"

namespace common {

// A monster's numbers at one difficulty.
struct monsterStatInfo {
  static constexpr const char* kPath = "data/monsterStat.json";
  static monsterStatInfo create(const Json& row);

  int hpType = 0;
  float hpAmount = 0;
  float spd = 0;
  float acc = 0;
  int atk = 0;
  float distanceForAttack = 0;
};
using monsterStatInfoTable = StatTable<monsterStatInfo>;

// The hero's numbers before any upgrade.
struct veskStatInfo {
  static constexpr const char* kPath = "data/veskStat.json";
  // A row of this table, not to be confused with monsterInfo::kHeroIdx, which is 1000 and numbers
  // the hero among the monsters.
  static constexpr int kHeroIdx = 1;
  static veskStatInfo create(const Json& row);
  static const veskStatInfo& ofHero();

  int hpType = 0;
  int hpAmount = 0;
  int spd = 0;
  float acc = 0;
  int atk = 0;
  int atkSpd = 0;
};
using veskStatInfoTable = StatTable<veskStatInfo>;

}  // namespace common
