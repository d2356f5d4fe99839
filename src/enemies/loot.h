#pragma once

#include <vector>

namespace common {
struct monsterInfo;
}

// The items that an enemy will drop, by its grade. `extraItemIdx` is what its place on the map gave it, or 0.
std::vector<int> drawLoot(const common::monsterInfo& info, int extraItemIdx);
