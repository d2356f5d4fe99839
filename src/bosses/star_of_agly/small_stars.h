#pragma once

#include "enemies/monster_engine.h"

// The stars that the star king throws. Neither behaviour moves its star; the record lists another for that.
namespace AI::Actor {

// Slows down and wobbles when it is hit.
class starOfAgly : public MonsterEngine {
 public:
  static FSM::EnginePtr create_Battle(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float hitSlowRate, float hitSlowTime);
};

// The same; and whenever it has been left in peace for a while, it lobs a shot or throws another star.
class starOfAgly2 : public MonsterEngine {
 public:
  static FSM::EnginePtr create_Battle(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float hitSlowRate, float hitSlowTime, float fireInterval, float summonChance);
};

}  // namespace AI::Actor
