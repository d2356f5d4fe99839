#pragma once

#include "framework/fsm.h"

class Enemy;
class NPC;

namespace AI {

// Turns the ids of a monster record into behaviours. An unknown id gives null.
struct Manager {
  static FSM::EnginePtr create(Enemy& owner, int id);
  static FSM::EnginePtr createForNPC(NPC& owner, int id);
};

}  // namespace AI
