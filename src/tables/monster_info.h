#pragma once

#include <array>
#include <vector>

#include "framework/animation_info.h"
#include "tables/area.h"
#include "tables/stat_info.h"

namespace common {

// An enemy, an NPC or the hero.
struct monsterInfo {
  enum class TYPE { kWalker = 0, kFlyer = 1 };
  // The "grade" of `data`, which decides the loot.
  enum class Grade { kNone = 0, kNormal = 1, kEpic = 2, kBoss = 3, kLastBoss = 4 };

  static constexpr const char* kPath = "data/monster.json";
  static constexpr int kHeroIdx = 1000;
  // Looks up the stat columns, so their table has to be loaded first.
  static monsterInfo create(const Json& row);

  // The column is the difficulty; any other gives the all-zero record.
  const std::shared_ptr<const monsterStatInfo>& getStat(int column) const;
  Grade grade() const { return data["grade"].asEnum<Grade>(); }

  int idx = 0;
  std::array<std::shared_ptr<const monsterStatInfo>, 3> stats;
  int score = 0;
  zald::animationControllerInfo animation;
  Json data;
  eBodyShapeType bodyShape{};
  Rect bodyRect;
  TYPE type{};
  bool isStatic = false;
  bool contactActor = false;
  eBodyShapeType hitShape{};
  Rect hitRect;
  Size sensorSize;  // Half extents, like the rectangles'.
  Json contactDamage;
  std::vector<int> behaviourIds;
};

class monsterInfoTable : public Table<monsterInfo> {
 public:
  // What may jump out of a treasure box; 0 when there is none.
  static int getRandomNormalMonsterIDX();
  static int getRandomEpicMonsterIDX();
};

}  // namespace common
