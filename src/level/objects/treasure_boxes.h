#pragma once

#include "level/objects/object.h"

// Things that hold loot. They show "sleep" while shut and play "idle" as they open.
namespace AI::TreasureBoxEngine {

// Breaks at the first hit.
FSM::EnginePtr create_DestroyPossible(zald::Object& box);
// Springs open when the hero walks into it, and is gone.
FSM::EnginePtr create_OpenWhenContactBody_andDestroy(zald::Object& box);
// Opens at the first hit and stays.
FSM::EnginePtr create_DestroyImpossible(zald::Object& box);
// The same, with a flame that the hit puts out.
FSM::EnginePtr create_Exception_Torch(zald::Object& box);
// Pays a coin for each of ten hits.
FSM::EnginePtr create_CoinBox(zald::Object& box);

}  // namespace AI::TreasureBoxEngine
