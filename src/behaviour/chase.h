#pragma once

#include "behaviour/a_star.h"
#include "framework/fsm.h"

namespace AI::CommonPackage {

// Chases "attackTarget" at the owner's move speed: straight while the way is clear, and along a path over
// the room's grid while it is not. It reads "moveType", and keeps "useAStar" false while it goes straight.
class followWithAStar : public FSM::Package {
 public:
  followWithAStar() { buildChild(); }

 private:
  void buildChild();
};

// The same, to the point "tracePosition".
class tracePositionWithAStar : public FSM::Package {
 public:
  tracePositionWithAStar() { buildChild(); }

 private:
  void buildChild();
};

}  // namespace AI::CommonPackage

namespace AI {

// How near a point is to the stretch between two others; movers use it so as not to miss a waypoint that
// they overshoot.
float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

}  // namespace AI
