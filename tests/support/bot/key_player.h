#pragma once

#include <functional>
#include <set>

#include "platform/input.h"
#include "support/bot/lookout.h"

namespace test {

class Footwork;
class TestHost;

// Someone who sees the room and plays it with the keyboard alone: he walks, dodges and fights.
class KeyPlayer {
 public:
  using Targets = std::vector<zaldB2Node*>;

  enum class Style {
    kReckless,  // He dodges nothing, strikes nobody and walks into chests and locked doors.
    kSwingsOnly,
    kAllOut,  // With skills and sub-weapons.
  };

  explicit KeyPlayer(TestHost& game) : game_(game) {}

  // Holds these keys and no others.
  void hold(const std::set<KeyCode>& keys);

  // Whole tasks, which tick the game. They give false when the time runs out or the region ends first.
  bool walkUntil(Vec2 goal, const std::function<bool()>& done, float maxSeconds = 20);
  bool walkTo(Vec2 goal);
  // Swings at the nodes with the tag, until there is none or the condition holds.
  bool attackAll(int tag, const std::function<bool()>& enough = {});

  // Single moves: he looks, chooses one step, and the caller lets the time pass.
  Lookout& look(float secondsPassed);
  void stepToTouch(const Area& area, const zaldB2Node* node = nullptr);
  void stepToStrike(const Targets& targets);

  // How far he would have to walk, or kUnreachable.
  float distanceToTouch(const Area& area);
  float distanceToStrike(const zaldB2Node& target);
  Vec2 furthestSpot();

  // The whole tasks set it for themselves.
  Style style = Style::kAllOut;

 private:
  bool play(const std::function<bool()>& done, const std::function<void()>& step, float maxSeconds);
  const FloorPlan::Field& distances();
  // Plans anew when the goal has changed or the plan is old.
  void planRoute(const void* goal, float maxAge, const std::function<void(FloorPlan::Field&)>& markGoals);
  void step(const std::function<float(Vec2)>& costAt, float stride, const Targets& targets,
            const zaldB2Node* goal);
  std::optional<std::set<KeyCode>> chooseSwing(Footwork& footwork, const Targets& targets, float leastRisk);
  bool wantsToThrow() const;

  TestHost& game_;
  std::set<KeyCode> held_;
  Lookout lookout_;
  float now_ = 0;
  float hurtAt_ = -1;
  float threwAt_ = 0;
  int hitsTaken_ = 0;

  FloorPlan::Field distances_;
  float measuredAt_ = 0;

  FloorPlan::Field route_;
  const void* goal_ = nullptr;
  float plannedAt_ = 0;
  // The longer he gets nowhere, the more he dares.
  float closest_ = kUnreachable;
  float gainedAt_ = 0;
};

// Neither a script nor a door's closing holds him, and he lives.
bool isHeroFree();

}  // namespace test
