/*
 * Converts the rows of two tables into records, one for objects with an animation and one for
 * objects drawn from a small tile map.
 */
#include "tables/object_info.h"

namespace common {

objectInfo objectInfo::create(const Json& row) {
  return {
      .idx = row["idx"].asInt(),
      .type = row["type"].asEnum<TYPE>(),
      .bodyRect = readArea(row["bodyArea"].embedded()),
      .hitRect = readArea(row["hitArea"].embedded()),
      .data = row["data"].embedded(),
      .animation = zald::animationControllerInfo::load(row["rsc"].embedded()),
  };
}

tmxObjectInfo tmxObjectInfo::create(const Json& row) {
  // Scale and alpha name 1 as their fallback: a 0 would shrink the picture to nothing or make it
  // invisible. A row that leaves both out is drawn at full size and opaque.
  const Json resource = row["rsc"].embedded();
  return {
      .idx = row["idx"].asInt(),
      .behaviourIds = row["ai"].embedded().asInts(),
      .targetLayer = row["targetLayer"].asEnum<Layer>(),
      .bodyRect = readArea(row["bodyArea"].embedded()),
      .hitRect = readArea(row["hitArea"].embedded()),
      .resource =
          {
              .scale = resource["scale"].asFloat(1),
              .alpha = resource["alpha"].asFloat(1),
              .rot = resource["rot"].asFloat(),
              .anchor = resource["anchor"].asVec2(),
              .pos = resource["pos"].asVec2(),
              .tmx = resource["tmx"].asString(),
          },
  };
}

}  // namespace common
