/*
 * Plays the next 0.8 seconds through in steps of a tenth and scores how near each hazard comes to
 * the hero on each move. The constructor keeps the hazards that could reach him in that time,
 * slide() works out where he can walk, and risk() compares his path with theirs. Paths are kept
 * per move and start from one fixed position, so each decision needs a new instance. The floor is
 * held by reference, so the lookout must not look again while an instance is in use.
 */
#include "support/bot/footwork.h"

namespace test {
namespace {

using enum Hazard::Kind;

// How wide a berth he gives a hazard, and how much he minds it.
struct Respect {
  float margin;
  float weight;
};

// The weight of an exit ignores fear, so he shuns exits even when everything else weighs nothing.
Respect respectFor(Hazard::Kind kind, float fear) {
  switch (kind) {
    case kMoving: return {9, fear};
    case kTrap:
    case kTimedTrap: return {3, fear};
    case kUnwanted: return {3, fear * 0.3f};
    case kExit: return {5, 3};
  }
  return {};
}

}  // namespace

Footwork::Footwork(const Lookout& lookout, const Hero& hero, const zaldB2Node* goal)
    : floor_(lookout.floor()), hero_(hero), goal_(goal) {
  constexpr float kSeconds = kSteps * kStepSeconds;
  for (const Hazard& hazard : lookout.hazards()) {
    const float reach = (hero.speed + hazard.velocity.length()) * kSeconds + 2 * kHeroRadius;
    if (hazard.node != goal && hazard.area.gapTo(hero.position) < reach) near_.push_back(hazard);
  }
}

Vec2 Footwork::slide(Vec2 from, int move, float distance) const {
  const Vec2 step = kMoves[move].normalized() * distance;
  if (move == 0) return from;
  // A blocked diagonal slides along one axis before a half step is tried. Zero parts are skipped,
  // or a blocked straight move would pass for a success.
  for (const Vec2 part : {step, Vec2{step.x, 0}, Vec2{0, step.y}, step / 2}) {
    if (part != Vec2{} && floor_.fits(from + part, goal_)) return from + part;
  }
  // Only what has come down on top of him lets him walk out in any direction.
  const auto fitsBeside = [&](Vec2 side) { return floor_.fits(from + side * 2, goal_); };
  return std::ranges::any_of(kMoves, fitsBeside) ? from : from + step;
}

float Footwork::risk(int move, int waitSteps, int walkSteps, const zaldB2Node* ignored) {
  // It takes him about half a step to get going.
  std::vector<Vec2>& path = paths_[move];
  if (path.empty()) path = {hero_.position, slide(hero_.position, move, hero_.speed * kStepSeconds * 0.6f)};
  while (std::ssize(path) <= walkSteps) path.push_back(slide(path.back(), move, hero_.speed * kStepSeconds));

  float sum = 0;
  for (const Hazard& hazard : near_) {
    if (hazard.node == ignored) continue;
    const auto [margin, weight] = respectFor(hazard.kind, hero_.fear);
    const bool hurts = hazard.kind != kExit && hazard.kind != kUnwanted;
    const float from = std::max(hazard.from, hurts ? hero_.safeSeconds : 0);
    float worst = 0;
    float total = 0;
    for (int step = 1; step <= kSteps; ++step) {
      const float time = step * kStepSeconds;
      if (time < from) continue;
      // He stands on path[0] while he waits, and stays at the last point once he stops. With 3
      // steps of waiting, step 8 reads path[5].
      const Vec2 at = path[std::clamp(step - waitSteps, 0, walkSteps)];
      // Shifting him back by the hazard's travel gives the same gap as moving the hazard.
      const float gap = hazard.area.gapTo({at.x - hazard.velocity.x * time, at.y - hazard.velocity.y * time});
      if (gap >= kHeroRadius + margin) continue;
      // A near miss counts for little, a deep hit for more than a graze, and the far future is unsure.
      const float depth = (kHeroRadius + margin - gap) / margin;
      // Halfway into the margin at 0.1 seconds gives 0.25 * 0.6 * 0.93, about 0.14. A bare touch
      // at that time gives about 0.96.
      const float danger = (depth < 1 ? depth * depth * 0.6f : 1 + depth * 0.03f) * (1 - time * 0.7f);
      worst = std::max(worst, danger);
      total += danger;
    }
    sum += weight * (worst + total * 0.1f);
  }
  return sum;
}

float Footwork::riskOfMove(int move) {
  if (near_.empty()) return 0;
  float least = kUnreachable;
  // Standing still is the same for every length, so one pass is enough.
  for (const int steps : {2, 4, kSteps}) {
    least = std::min(least, risk(move, 0, steps, nullptr));
    if (least == 0 || move == 0) break;
  }
  return least;
}

float Footwork::riskOfSwing(float seconds, const zaldB2Node* slain) {
  const int waitSteps = static_cast<int>(std::lround(seconds / kStepSeconds));
  float least = kUnreachable;
  for (int move = 0; move < std::ssize(kMoves) && least > 0; ++move)
    least = std::min(least, risk(move, waitSteps, kSteps, slain));
  return least;
}

}  // namespace test
