#pragma once

#include "platform/host.h"

namespace common {

// The game's front to the host's game services.
struct AchivementProcessWrapper {
  static void init() { platform::gameServices().activateErrorHandler(); }
  static void showAchivementUI() { platform::gameServices().showAchievements(); }
  static void unlockAchivement(int id) { platform::gameServices().unlockAchievement(id); }
  // Each of the nine region groups has one achievement for each difficulty.
  static void unlockAchivementForRegionClear_withGameFlag(int group);
};

}  // namespace common
