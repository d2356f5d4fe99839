#pragma once

#include "bosses/hannibal/family.h"
#include "enemies/monster_engine.h"

namespace AI::Actor {

// A hovering boss that charges up to three times, throwing saws from its flanks, or stands and throws them in
// pairs. A hero who gets behind it or out of its sight is answered with three fans.
class hannibal2 : public MonsterEngine {
 public:
  struct Tuning {
    int projectileIdx;
    float minDecisionTime;
    float maxDecisionTime;
    float charge1Time;
    float brake1Time;
    float charge2Time;
    float brake2Time;
    float charge3Time;
    float brake3Time;
    float volleyRestTime;
    Hannibals::Volleys volleys;
    float pairAngleScale;
  };

  static FSM::EnginePtr create(Monster& owner);
  using MonsterEngine::MonsterEngine;

 private:
  void setup_forEasy();
  void setup_forNormal();
  void setup(const Tuning& tuning);
};

}  // namespace AI::Actor
