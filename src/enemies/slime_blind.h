#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Hops about at random, and is flung back by every hit.
class slimeBlind : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  // The slime of an ending: it hops to guide point 1, takes the place of the node "body", and sends the
  // zone DIE when it is done.
  static FSM::EnginePtr create_forEnding(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
  void setupEnding();
};

}  // namespace AI::Actor
