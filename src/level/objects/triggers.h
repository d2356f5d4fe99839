#pragma once

#include "level/objects/object.h"

// Things that the hero steps on. They show "sleep" while armed, "wakeup" as they fire and "die" once used.
namespace AI::TriggerEngine {

// Raises the region flag of its alias.
FSM::EnginePtr createRegionTrigger_SetupGlobalFlag(zald::Object& trigger);
// Triggers the nodes that "data" names.
FSM::EnginePtr createZoneTrigger_SendEventToTargetName(zald::Object& trigger, const Properties& properties);
// Sells the progress flag in "data" for gems, and shows the "item" that the flag stands for.
FSM::EnginePtr create_gameShopTrigger(zald::Object& spot, const Properties& properties);
// Shows whether the region flag of its alias was raised when the hero entered.
FSM::EnginePtr create_globalFlagViewer(zald::Object& viewer);

}  // namespace AI::TriggerEngine
