/*
 * Keeps named flags in the blackboard of the running region or of the current zone; when that one
 * is missing, a flag reads as not raised and raising it does nothing.
 */
#include "level/objects/flags.h"

#include "framework/game_object_manager.h"
#include "level/region.h"
#include "level/zone.h"

namespace {

// Null whenever no such region or zone exists, so callers must test it.
zald::ValueContainer* flagsOf(FlagScope scope) {
  if (scope == FlagScope::kRegion) {
    Region* region = Region::running();
    return region ? &region->blackboard : nullptr;
  }
  Zone* zone = Play::getPlayZone();
  return zone ? &zone->blackboard : nullptr;
}

}  // namespace

bool isFlagRaised(FlagScope scope, const std::string& alias) {
  const zald::ValueContainer* flags = flagsOf(scope);
  return flags && (*flags)[alias].getBoolValue();
}

void raiseFlag(FlagScope scope, const std::string& alias) {
  zald::ValueContainer* flags = flagsOf(scope);
  if (flags && !alias.empty()) flags->addValue(alias, true);
}
