#pragma once

#include <array>
#include <vector>

#include "support/bot/lookout.h"

namespace test {

// Tries out the next moment in the mind: how close would each way of moving come to being hit?
class Footwork {
 public:
  // Standing still, and the eight ways that the arrows can point.
  static constexpr std::array<Vec2, 9> kMoves{
      {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

  struct Hero {
    Vec2 position;
    float speed;
    float safeSeconds;  // What is left of the flash after a hit.
    float fear;         // From 0, which walks through anything that hurts, to 1.
  };

  // The `goal` is neither in the way nor a hazard.
  Footwork(const Lookout& lookout, const Hero& hero, const zaldB2Node* goal);

  // Where a move leads after that many points, sliding along walls.
  Vec2 slide(Vec2 from, int move, float distance) const;

  // 0 is safe and about 1 a sure hit. He may stop at any time.
  float riskOfMove(int move);
  // He stands for that long, and then takes the best way out. The `slain` is no danger any more.
  float riskOfSwing(float seconds, const zaldB2Node* slain);

 private:
  static constexpr int kSteps = 8;
  static constexpr float kStepSeconds = 0.1f;

  float risk(int move, int waitSteps, int walkSteps, const zaldB2Node* ignored);

  const FloorPlan& floor_;
  Hero hero_;
  const zaldB2Node* goal_;
  std::vector<Hazard> near_;
  std::array<std::vector<Vec2>, kMoves.size()> paths_;
};

}  // namespace test
