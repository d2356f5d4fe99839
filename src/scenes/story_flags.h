#pragma once

#include "save/game_flags.h"

// The flags that choose the way through the first start.
namespace scenes {

inline bool hasPassed(zald::GameFlags::StoryFlag flag) {
  return zald::GameFlags::get(zald::GameFlags::eProgressType::kStory, flag);
}

// Writes the file only the first time.
inline void markPassed(zald::GameFlags::StoryFlag flag) {
  if (!hasPassed(flag)) zald::GameFlags::set(zald::GameFlags::eProgressType::kStory, flag, true);
}

}  // namespace scenes
