#pragma once

#include "behaviour/a_star.h"
#include "framework/fsm.h"

class Enemy;
class Monster;

namespace AI {

bool isEasy();

// The base of every behaviour of an enemy or an NPC. Its blackboard starts with an empty "attackTarget".
class MonsterEngine : public FSM::Engine {
 public:
  explicit MonsterEngine(Monster& owner);

 protected:
  // Makes an engine of a kind and has one of its members build the tree.
  template <class Kind, class... Params, class... Args>
  static FSM::EnginePtr build(Monster& owner, void (Kind::*setup)(Params...), const Args&... args) {
    auto engine = std::make_unique<Kind>(owner);
    (engine.get()->*setup)(args...);
    return engine;
  }
  // Makes an engine of a kind whose tree the setup of the slot's difficulty builds.
  template <class Kind>
  static FSM::EnginePtr buildForDifficulty(Monster& owner, void (Kind::*forEasy)(),
                                           void (Kind::*forNormal)()) {
    return build(owner, isEasy() ? forEasy : forNormal);
  }

  Monster& owner() const;
  // For the chase; the ground is the default.
  void setMoveType(MoveType type) { blackboard().addValue(Key::kMoveType, type); }
};

template <class Tuning>
const Tuning& byDifficulty(const Tuning& easy, const Tuning& normal) {
  return isEasy() ? easy : normal;
}

}  // namespace AI
