#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor::NS_MeditatorEx {
struct Tuning;
}

namespace AI::Actor {

// The second stage of the last boss, which nothing can touch until it has risen. It casts one of four spells,
// with a rest after each, and at two fifths of its hit points it changes shape and casts them harder.
class meditatorEx : public MonsterEngine {
 public:
  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup();
  static void setupPhase_Normal(FSM::Package* phase, const NS_MeditatorEx::Tuning& tuning);
  static void setupPhase_Rage(FSM::Package* phase, const NS_MeditatorEx::Tuning& tuning);
};

}  // namespace AI::Actor
