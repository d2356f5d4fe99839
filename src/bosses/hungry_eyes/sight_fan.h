#pragma once

#include "platform/geometry.h"

class Monster;
class Node;

namespace AI::Actor::NS_HungryEyes {

// What the head can see, and the rays on its view that show this to the player. They are lit while it looks.
struct SightFan {
  int tag;
  int raysPerSide;
  float degreesApart;
  float range;
  float minCosine;

  // Hidden at first.
  void build(const Monster& head) const;
  void setVisible(const Monster& head, bool visible) const;
  void setLit(const Monster& head, bool lit) const;

  bool covers(Vec2 offset, Vec2 heading) const {
    return offset.length() < range && offset.normalized().dot(heading) > minCosine;
  }

 private:
  Node* groupOn(const Monster& head) const;
};

inline constexpr SightFan kNormalFan{
    .tag = 777, .raysPerSide = 3, .degreesApart = 15, .range = 180, .minCosine = 0.7f};
inline constexpr SightFan kRageFan{
    .tag = 888, .raysPerSide = 4, .degreesApart = 14, .range = 210, .minCosine = 0.55f};

}  // namespace AI::Actor::NS_HungryEyes
