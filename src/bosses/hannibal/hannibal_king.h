#pragma once

#include "enemies/monster_engine.h"

namespace AI::NS_HANNIBAL_KING {
struct AttackSet;
}

namespace AI::Actor {

// A boss that never walks. He greets the hero, rises, and chooses among his three attacks by the hero's
// distance; at two fifths of his hit points he flies into a rage, and all three grow faster and denser.
class hannibalKing : public MonsterEngine {
 public:
  static FSM::EnginePtr create_MoveEngine(Monster& owner);
  static FSM::EnginePtr create_AttackEngine(Monster& owner);
  // For the NPC of an ending, who rises on TRIGGER and casts his rings of fire once.
  static FSM::EnginePtr create_forEnding(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setupMove();
  void setupAttack();
  void setupAttack_Normal(FSM::Package* target, const NS_HANNIBAL_KING::AttackSet& set);
  void setupAttack_Rage(FSM::Package* target, const NS_HANNIBAL_KING::AttackSet& set);
  void setupEnding();
};

}  // namespace AI::Actor
