/*
 * Describes one effect: its number, what it does while it lives and the animation that shows it.
 * create() builds such a record from one JSON row.
 */
#pragma once

#include "framework/animation_info.h"
#include "tables/table.h"

namespace common {

struct effectInfo {
  // What the effect does while it lives.
  enum Kind : int {
    // Rows store the kind as a number that is cast to this enum, so changing a value here changes
    // what existing data means.
    AI_ANI_ONCE_AND_DEAD = 1,
    AI_LOOP_ANI = 2,
    AI_ANI_ONCE_THEN_LOOP = 3,
    AI_BOUNCE = 31,
    AI_OPACITY_BLINK = 51,
    AI_OPACITY_BLINK_SOFT = 52,
    AI_SCREEN_BLINK = 100,
    AI_SCREEN_BLINK_RISE = 101,
    AI_SCREEN_BLINK_FLASH = 102,
    AI_SCREEN_BLINK_SLOW_FALL = 103,
    AI_SCREEN_BLINK_SLOW_RISE = 104,
    AI_MOVE_TO_DIRECTION = 2101,
    AI_SHADOW = 3001,
    AI_SHADOW_2 = 3002,
    AI_TELEPORT = 3101,
    AI_MOVE_TO_POSITION = 5101,
    AI_MOVE_TO_SCREEN_TOP = 5102,
    AI_TWINKLE_OF_ENDING = 7001,
    AI_MOVE_DOWN = 7012,
    AI_LOOKAT = 10001,
    AI_FOLLOW_GENERATOR_SCALED = 10011,
  };

  static constexpr const char* kPath = "data/effect.json";
  static effectInfo create(const Json& row) {
    // Designated initialisers must keep the order in which the fields are declared.
    return {
        .idx = row["idx"].asInt(),
        .kind = row["ai"].asEnum<Kind>(),
        .animation = zald::animationControllerInfo::load(row["rsc"].embedded()),
    };
  }

  int idx = 0;
  // Starts as 0, which is none of the enumerators.
  Kind kind{};
  zald::animationControllerInfo animation;
};
using effectInfoTable = Table<effectInfo>;

}  // namespace common
