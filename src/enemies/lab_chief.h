#pragma once

#include "enemies/monster_engine.h"

namespace AI::NPCAI {

// The laboratory's chief. When the hero comes near he holds him, tells him the news in pictures, throws him
// what he cannot carry and bolts. The room has guide chains for his flight (0) and for the pictures of his
// two speeches (1 and 2).
class labChief : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
};

}  // namespace AI::NPCAI
