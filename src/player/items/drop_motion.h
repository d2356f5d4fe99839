#pragma once

#include "framework/fsm.h"

namespace zald {
class Item;
}

namespace AI::ItemAI {

// How a dropped item reaches the floor. The node stays on the floor; its picture shows the height.
struct Drop {
  // It hops out in any direction and bounces off walls.
  static FSM::EnginePtr create(zald::Item* item);
  // It appears high above its spot and floats down.
  static FSM::EnginePtr create_Falling(zald::Item* item);
};

}  // namespace AI::ItemAI
