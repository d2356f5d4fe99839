/*
 * Keeps six words of progress flags in memory and mirrors them to one keyed file. Changes go
 * through set(), which writes all groups as memory holds them, so load() has to run before the
 * first one. The region setters turn a region into its group number and raise that bit, so the
 * regions of one group share a flag.
 */
#include "save/game_flags.h"

#include <array>

#include "framework/achievements.h"
#include "save/save_file.h"
#include "tables/region_info.h"

namespace zald {
namespace {

using Group = GameFlags::eProgressType;

constexpr const char* kFileName = "kvep.salfg.mega";
// Bits 0 to 30: save::scramble gives back only 31 bits, so a flag in bit 31 would be lost on
// loading.
constexpr int kFlagsPerGroup = 31;

constexpr save::KeyedFormat::Field kGroups[] = {
    {0, 0x7649699E, 0x30596801}, {1, 0x39B74AEF, 0x29419883}, {2, 0x2EC87DD6, 0x28B87D59},
    {3, 0x794982B5, 0x1EBA5E8E}, {4, 0x356AE7DE, 0x4CF55391}, {5, 0x5769182E, 0x5E402971},
};
constexpr save::KeyedFormat kFormat{.versionLine = 1318, .fields = kGroups};

std::array<save::Word, std::size(kGroups)> groups;

// kNoCondition is 6, one past the last group, and so fails here.
bool exists(Group type, int bit) {
  return static_cast<size_t>(type) < groups.size() && bit >= 0 && bit < kFlagsPerGroup;
}

// 1 to 9, or 0 for a region that is not part of the campaign.
int regionGroup(int regionIdx) {
  const int key = common::RegionInfo::convertRegionIdx_To_HasSaveDataRegionIdx(regionIdx);
  // Integer division: key 305 gives group 3.
  return key == common::RegionIdx::kNone ? 0 : key / 100;
}

// Asking first spares a write of the file when the flag is already up.
void raise(Group type, int bit) {
  if (!GameFlags::get(type, bit)) GameFlags::set(type, bit, true);
}

}  // namespace

void GameFlags::load() { kFormat.load(kFileName, groups); }

void GameFlags::save() { kFormat.save(kFileName, groups); }

void GameFlags::clearSaveData() {
  groups = {};
  save();
}

bool GameFlags::get(eProgressType type, int bit) {
  return exists(type, bit) && (groups[static_cast<size_t>(type)] >> bit & 1) != 0;
}

void GameFlags::set(eProgressType type, int bit, bool value) {
  if (!exists(type, bit)) return;
  save::Word& group = groups[static_cast<size_t>(type)];
  group = value ? group | 1u << bit : group & ~(1u << bit);
  save();
}

void GameFlags::set_RegionClearFlag(int regionIdx) {
  if (const int group = regionGroup(regionIdx)) raise(Group::kRegionClear, group);
}

void GameFlags::set_RegionStartFlag(int regionIdx) {
  if (const int group = regionGroup(regionIdx)) {
    common::AchivementProcessWrapper::unlockAchivementForRegionClear_withGameFlag(group);
    raise(Group::kRegionStart, group);
  }
}

}  // namespace zald
