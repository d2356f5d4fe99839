#pragma once

#include "framework/fsm.h"

class playerNode;

namespace AI::Player {

// Everything the hero does: he obeys the player, reels from hits, is held by scripts and dies.
class ControllerB : public FSM::Engine {
 public:
  static FSM::EnginePtr create(playerNode* hero) { return std::make_unique<ControllerB>(hero); }
  explicit ControllerB(playerNode* hero);
};

}  // namespace AI::Player
