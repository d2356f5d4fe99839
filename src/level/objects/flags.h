#pragma once

#include <string>

// What switches, gates and doors remember under their alias. A region flag is seen from every room, a zone
// flag only in its own; both last until the region is left.
enum class FlagScope { kRegion, kZone };

// Something without an alias remembers nothing.
bool isFlagRaised(FlagScope scope, const std::string& alias);
void raiseFlag(FlagScope scope, const std::string& alias);
