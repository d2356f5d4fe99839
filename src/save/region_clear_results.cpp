/*
 * Holds the three save slots and passes calls on to the current one. load() has to come before
 * anything that saves, since a slot that was never read would overwrite its file with defaults.
 * The current slot is a pointer into a fixed array, so it is never null.
 */
#include "save/region_clear_results.h"

#include <utility>

#include "save/save_file.h"
#include "tables/region_info.h"

namespace zald {
namespace {

using Slot = RegionClearResultPackage;

Slot slots[save::kSlotCount] = {Slot(0), Slot(1), Slot(2)};
Slot* current = slots;
bool loaded = false;

}  // namespace

void RegionClearResults::load() {
  if (std::exchange(loaded, true)) return;
  for (Slot& slot : slots) slot.load();
  selectDataSlot(0);
}

// Drops only the mark: the slots keep their contents until the next load() replaces them.
void RegionClearResults::unload() { loaded = false; }

void RegionClearResults::save() { current->save(); }

void RegionClearResults::selectDataSlot(int slot) {
  // A number outside 0 to 2 leaves the choice as it was.
  if (save::isSlot(slot)) current = &slots[slot];
}

void RegionClearResults::clearSaveData(int slot) {
  if (save::isSlot(slot)) slots[slot].clearAllSaveData();
}

void RegionClearResults::clearAllSaveData() {
  for (Slot& slot : slots) slot.clearAllSaveData();
}

bool RegionClearResults::isActive() { return current->inUse; }
void RegionClearResults::activeCurrentDataSlot() { current->inUse = true; }
Difficulty RegionClearResults::getDifficulty() { return current->difficulty; }
void RegionClearResults::setDifficulty(Difficulty difficulty) { current->difficulty = difficulty; }

const RegionClearResult& RegionClearResults::getStart() {
  // The other members keep their defaults: 4 HP, weapon 1, no gold and no keys.
  static constexpr RegionClearResult kStart{.ID = common::RegionIdx::kIntro};
  return kStart;
}

const RegionClearResult& RegionClearResults::get(int regionIdx) { return current->get(regionIdx); }
int RegionClearResults::getClearDataCount() { return current->getClearDataCount(); }
void RegionClearResults::add(int regionIdx, const RegionClearResult& result) {
  current->add(regionIdx, result);
}

}  // namespace zald
