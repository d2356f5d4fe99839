/*
 * Turns an animation's name into its index by finding its place in a table. The table must list
 * the names in the order of the enum, because the place is simply added to kIdle. The
 * static_assert compares only the count, so two swapped names would still compile.
 */
#include "framework/ani.h"

#include <algorithm>
#include <iterator>

namespace zald::ani {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "idle", "idle_front", "idle_side", "idle_back", "idle2",
    "move_ready", "move", "move_end",
    "move_front_ready", "move_front", "move_side_ready", "move_side", "move_back_ready", "move_back",
    "sleep", "wakeup", "wakeup_2",
    "attack", "attack_ready", "attack_end", "attack2", "attack2_ready", "attack2_end",
    "attack_front_ready", "attack_front", "attack_front_end",
    "attack_side_ready", "attack_side", "attack_side_end",
    "attack_back_ready", "attack_back", "attack_back_end",
    "damaged", "dying", "die",
    "skill_1", "skill_1_ready", "skill_1_end", "skill_1_idle",
    "skill_2", "skill_2_ready", "skill_2_end", "skill_2_idle",
    "skill_3", "skill_3_ready", "skill_3_end", "skill_3_idle",
    "skill_4", "skill_4_ready", "skill_4_end", "skill_4_idle",
    "skill_5", "skill_5_ready", "skill_5_end", "skill_5_idle",
    "skill_6", "skill_6_ready", "skill_6_end", "skill_6_idle",
    "skill_7", "skill_7_ready", "skill_7_end", "skill_7_idle",
    "skill_8", "skill_8_ready", "skill_8_end", "skill_8_idle",
    "suprise_front", "suprise_side", "cleanup", "buff", "debuff",
};
// clang-format on
static_assert(std::size(kNames) == kDebuff);

}  // namespace

eIdx stringTOidx(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  // For example, "sleep" stands at place 14 and gives kIdle + 14. The match is exact, including
  // case, and a name that is not in the table gives kNone.
  return found == std::end(kNames) ? kNone : static_cast<eIdx>(kIdle + (found - kNames));
}

}  // namespace zald::ani
