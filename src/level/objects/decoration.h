#pragma once

#include "level/objects/object.h"

namespace AI::DecorationEngine {

// Fades in and out to catch the player's eye. Its "data" may hold "start", a delay, and "rot".
FSM::EnginePtr create_Decoration_for_PlayerGuide(zald::Object& decoration, const Properties& properties);

}  // namespace AI::DecorationEngine
