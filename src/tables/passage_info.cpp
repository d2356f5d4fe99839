/*
 * Builds the records of gates and warps from their rows. In both, the shape and the rectangle come
 * from the same "bodyArea" member, which is therefore unpacked once.
 */
#include "tables/passage_info.h"

namespace common {

gateInfo gateInfo::create(const Json& row) {
  const Json body = row["bodyArea"].embedded();
  // A gate keeps "rsc" as JSON, whereas a warp loads an animation from it.
  return {
      .idx = row["idx"].asInt(),
      .type = row["type"].asEnum<eTYPE>(),
      .bodyShape = body["shape"].asEnum<eBodyShapeType>(),
      .bodyRect = readArea(body),
      .resource = row["rsc"].embedded(),
  };
}

warpInfo warpInfo::create(const Json& row) {
  const Json body = row["bodyArea"].embedded();
  return {
      .idx = row["idx"].asInt(),
      .bodyShape = body["shape"].asEnum<eBodyShapeType>(),
      .bodyRect = readArea(body),
      .behaviourId = row["ai"].asInt(),
      .data = row["data"].embedded(),
      .animation = zald::animationControllerInfo::load(row["rsc"].embedded()),
  };
}

}  // namespace common
