#pragma once

#include "framework/fsm.h"

class playerNode;

namespace AI::Player {

// For a second after a hit the hero is drawn faint, and nothing hurts him.
class DamagedReaction : public FSM::Engine {
 public:
  static FSM::EnginePtr create(playerNode* hero) { return std::make_unique<DamagedReaction>(hero); }
  explicit DamagedReaction(playerNode* hero);
};

}  // namespace AI::Player
