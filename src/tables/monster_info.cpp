/*
 * Builds monster records from their rows and picks random monsters by number. create() resolves
 * three stat columns into shared records straight away, and getStat() later hands one out by
 * difficulty. Of the two random getters, one draws from a fixed list and the other from the loaded
 * monsters of epic grade.
 */
#include "tables/monster_info.h"

#include "framework/random.h"
#include "save/difficulty.h"

namespace common {
namespace {

int drawFrom(const std::vector<int>& monsters) {
  // 0 stands for no monster. A single candidate is returned without making a random generator.
  if (monsters.empty()) return 0;
  if (monsters.size() == 1) return monsters.front();
  return FreshRandom().pick(monsters);
}

}  // namespace

monsterInfo monsterInfo::create(const Json& row) {
  const Json statIds = row["statID"].embedded();
  const auto statColumn = [&](int column) {
    // A column that holds no whole number gets the shared empty record instead of a lookup.
    const auto id = statIds[column].tryInt();
    return id ? monsterStatInfoTable::get(*id) : monsterStatInfoTable::get_Empty();
  };
  const Json body = row["bodyArea"].embedded();
  const Json hit = row["hitArea"].embedded();
  return {
      .idx = row["idx"].asInt(),
      .stats = {statColumn(0), statColumn(1), statColumn(2)},
      .score = row["score"].asInt(),
      .animation = zald::animationControllerInfo::load(row["rsc"].embedded()),
      .data = row["data"].embedded(),
      .bodyShape = body["shape"].asEnum<eBodyShapeType>(),
      .bodyRect = readArea(body),
      .type = body["type"].asEnum<TYPE>(),
      .isStatic = body["static"].asBool(),
      .contactActor = body["contactActor"].asBool(),
      .hitShape = hit["shape"].asEnum<eBodyShapeType>(),
      .hitRect = readArea(hit),
      .sensorSize = readArea(row["sensorArea"].embedded()).size,
      .contactDamage = row["contactDamage"].embedded(),
      .behaviourIds = row["ai"].embedded().asInts(),
  };
}

const std::shared_ptr<const monsterStatInfo>& monsterInfo::getStat(int column) const {
  // Only the two difficulties may index `stats`; other columns are turned away before they can
  // reach past its end. A reference into `stats` is valid only as long as this record.
  const bool isDifficulty = column == zald::DIFFICULTY_EASY || column == zald::DIFFICULTY_NORMAL;
  return isDifficulty ? stats[column] : monsterStatInfoTable::get_Empty();
}

int monsterInfoTable::getRandomNormalMonsterIDX() {
  static const std::vector<int> kBoxDwellers{601, 602, 603};
  return drawFrom(kBoxDwellers);
}

int monsterInfoTable::getRandomEpicMonsterIDX() {
  // Gathered anew on each call, so it follows the table as it is loaded now. With no epic monster
  // it stays empty and the result is 0.
  std::vector<int> epics;
  for (const auto& [idx, monster] : all()) {
    if (monster->grade() == monsterInfo::Grade::kEpic) epics.push_back(idx);
  }
  return drawFrom(epics);
}

}  // namespace common
