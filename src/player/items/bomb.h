#pragma once

#include "framework/fsm.h"

namespace zald {
class Object;
}

namespace AI {

// A lit bomb: it throbs and reddens for three seconds, can be knocked about meanwhile, and then explodes.
class SubweaponObjectEngine : public FSM::Engine {
 public:
  static FSM::EnginePtr create(zald::Object& bomb);

  using Engine::Engine;
};

}  // namespace AI
