/*
 * Builds a projectile record from its row, adding the corner points when the attack area is a
 * polygon.
 */
#include "tables/projectile_info.h"

namespace common {

projectileInfo projectileInfo::create(const Json& row) {
  const Json attack = row["attackArea"].embedded();
  // `sensor` falls back to true, so a row has to switch it off explicitly. `rotate` is a number in
  // the data, and only a positive one turns it on.
  projectileInfo info{
      .idx = row["idx"].asInt(),
      .stat = row["stat"].embedded(),
      .animation = zald::animationControllerInfo::load(row["rsc"].embedded()),
      .attackShape = attack["shape"].asEnum<eBodyShapeType>(),
      .attackRect = readArea(attack),
      .sensor = attack["sensor"].asBool(true),
      .damageProcessIds = row["damageProcess"].embedded().asInts(),
      .behaviourIds = row["ai"].embedded().asInts(),
      .rotate = row["rotate"].asInt() > 0,
      .offset = row["offset"].embedded().asVec2(),
      .offsetWithDirection = row["offsetWithDirection"].embedded().asVec2(),
  };
  // Each point is an array of x and y: [[0,0],[8,0],[8,4]] gives three corners in that order.
  if (info.attackShape == eBodyShapeType::kPolygon) {
    for (const Json& point : attack["points"]) {
      info.polygonPoints.push_back({point[0].asFloat(), point[1].asFloat()});
    }
  }
  return info;
}

}  // namespace common
