/*
 * Turns a cleared region group and the current difficulty into an achievement id and unlocks it.
 */
#include "framework/achievements.h"

#include "save/region_clear_results.h"

namespace common {

void AchivementProcessWrapper::unlockAchivementForRegionClear_withGameFlag(int group) {
  constexpr int kGroups = 9;
  constexpr int kFirstOnNormal = 0;
  constexpr int kFirstOnEasy = 11;

  if (group < 1 || group > kGroups) return;
  const zald::Difficulty difficulty = zald::RegionClearResults::getDifficulty();
  // Groups 1 to 9 become ids 11 to 19 on easy and 0 to 8 on normal; group 3 on easy gives 13.
  if (difficulty == zald::DIFFICULTY_EASY) unlockAchivement(kFirstOnEasy + group - 1);
  if (difficulty == zald::DIFFICULTY_NORMAL) unlockAchivement(kFirstOnNormal + group - 1);
}

}  // namespace common
