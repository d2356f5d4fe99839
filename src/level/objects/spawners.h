#pragma once

#include "level/objects/object.h"

namespace AI::SpawnEngine {

// Brings in a monster on the first trigger of each visit. Its "data" is [0, [monsters to choose from]].
FSM::EnginePtr createForMonsterSpawnWithTriggerEvent(zald::Object& spawner, const Properties& properties);
// Lets out the monsters "mon" of its "data", one every "delay" seconds, until it is triggered.
FSM::EnginePtr createForSpawnMonstersWithDelaytime(zald::Object& spawner, const Properties& properties);
// Brings in an object, once, after "count" triggers. Its "data" is [0, [objects to choose from]].
FSM::EnginePtr createForObjectSpawnWithTriggerEvent(zald::Object& spawner, const Properties& properties);

}  // namespace AI::SpawnEngine
