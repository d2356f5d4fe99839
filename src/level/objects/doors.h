#pragma once

#include "level/objects/object.h"

// A door is shut while its body is active. It shows "idle" when shut and "sleep" when open, and plays
// "move_front" to close and "move_back" to open.
namespace AI::DoorEngine {

// Shuts when a fight begins and opens when it is won.
FSM::EnginePtr create_AutoClose_ZoneClearOpen(zald::Object& door);
// Takes a key from the hero who touches it.
FSM::EnginePtr create_OpenWithKey(zald::Object& door);
// Shuts behind the hero for good.
FSM::EnginePtr create_OnlyClose(zald::Object& door);

// These two change once they have been triggered "data" times, and remember it under their alias.
FSM::EnginePtr createForCloseStartAndEventOpen(zald::Object& door, const Properties& properties);
FSM::EnginePtr createForOpenStartAndEventClose(zald::Object& door, const Properties& properties);

// Open if the progress flag in "data" is set when the hero enters.
FSM::EnginePtr create_CloseStartAndGameFlagOpen(zald::Object& door, const Properties& properties);
// Opens or shuts, once a visit, by whether the region flags are as "data" lists them.
FSM::EnginePtr create_DoorSetupWithRegionFlag(zald::Object& door, const Properties& properties);

}  // namespace AI::DoorEngine
