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
  // The same hop, aimed where it comes down clear of other things to take, boxes and shop spots. For the
  // weapon that the hero lets go of as he takes another, which would often cover what lay beside that one.
  static FSM::EnginePtr create_ClearOfLoot(zald::Item* item);
  // It appears high above its spot and floats down.
  static FSM::EnginePtr create_Falling(zald::Item* item);
};

}  // namespace AI::ItemAI
