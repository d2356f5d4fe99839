#pragma once

#include <functional>
#include <set>

#include "platform/geometry.h"
#include "platform/input.h"

namespace test {

class TestHost;

// Someone who sees the room and plays it with the keyboard alone. What he tries gives false when the
// time runs out first, or when the region ends under him.
class KeyPlayer {
 public:
  explicit KeyPlayer(TestHost& game) : game_(game) {}

  // Holds these keys and no others.
  void hold(const std::set<KeyCode>& keys);
  // Walks towards a world position, round what blocks the grid, until the condition holds.
  bool walkUntil(Vec2 goal, const std::function<bool()>& done, float maxSeconds = 20);
  bool walkTo(Vec2 goal);
  // Goes for the nearest node with the tag and swings at it, until there is none or the condition holds.
  bool attackAll(int tag, const std::function<bool()>& enough = {});

 private:
  bool play(const std::function<bool()>& done, const std::function<void()>& chooseKeys, float maxSeconds);
  void stepTowards(Vec2 goal);
  void stepToAttack(Vec2 target);

  TestHost& game_;
  std::set<KeyCode> held_;
};

}  // namespace test
