#pragma once

#include "framework/effect.h"
#include "tables/effect_info.h"

namespace zald {

// Gives a new effect the behaviour of its kind.
void addEffectEngines(Effect& effect, common::effectInfo::Kind kind);
// Tells a new or a reused effect what to follow, cover or fly to this time.
void aimEffectEngines(Effect& effect, common::effectInfo::Kind kind, Node* node, Vec2 vector);

}  // namespace zald
