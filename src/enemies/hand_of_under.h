#pragma once

#include "enemies/monster_engine.h"

namespace AI::Actor {

// Crawls after the hero, and when near rears up, rushes him and slaps the floor. It hurts only by touch.
class handOfUnder : public MonsterEngine {
 public:
  struct Tuning {
    float readyTime;
    float followTimeMax;
    float recoverTime;
    float readySpeedRate;
    float followSpeedRate;
    float strikeSpeedRate;
    float recoverSpeedRate;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(float readyTime, float followTimeMax, float recoverTime, float readySpeedRate,
             float followSpeedRate, float strikeSpeedRate, float recoverSpeedRate);
};

}  // namespace AI::Actor
