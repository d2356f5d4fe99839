#pragma once

#include "level/objects/object.h"

namespace TrapAI::TrapEngine {

// Hurts whatever touches it.
struct trap_unbreakable_alwaysDamage {
  static FSM::EnginePtr create(zald::Object& trap);
};

// Rests and strikes in a fixed rhythm; "start" in its "data" is the time of the first strike.
FSM::EnginePtr create_unbreakable_sleep_attack_repeat(zald::Object& trap, const Properties& properties);
// Rushes along its row or column at the hero, then slides home. It does no harm by itself.
FSM::EnginePtr create_rush_4way(zald::Object& trap);

}  // namespace TrapAI::TrapEngine
