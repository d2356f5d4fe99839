#pragma once

#include "enemies/monster_engine.h"

namespace AI {

// One engine follows the hero without pause; the other calls lightning down on him when he is in range.
class crystalGolem : public MonsterEngine {
 public:
  static FSM::EnginePtr createMoveEngine(Monster& owner);
  static FSM::EnginePtr createAttackEngine(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMoveEngine();
  void setupAttackEngine_forEasy();
  void setupAttackEngine_forNormal();
  void setupAttackEngine(float attackInterval);
};

}  // namespace AI
