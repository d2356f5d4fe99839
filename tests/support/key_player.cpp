/*
 * Turns goals into key presses. Once a tick, play asks whether the goal is met and otherwise lets
 * a callback choose the keys, which hold turns into presses and releases. The way is worked out
 * afresh each time, so a moving target or a hero pushed aside needs no extra handling.
 */
#include "support/key_player.h"

#include <algorithm>
#include <deque>

#include "player/input/input_device.h"
#include "support/played_game.h"
#include "support/test_input.h"

namespace test {
namespace {

constexpr float kCloseEnough = 3;
constexpr float kSwingReach = 40;

// The centre of the next cell on a shortest walk, or the goal itself from the cells beside it.
Vec2 nextWaypoint(const WalkGrid& grid, Vec2 from, Vec2 goal) {
  const GridCell start = grid.positionToGridIdx(from);
  const GridCell end = grid.positionToGridIdx(goal);
  // The search runs breadth-first from the goal back to the start, so the cell that first touches
  // the start is the next one to walk to. The goal's own cell is never checked, so a goal in a
  // blocked cell can still be approached.
  std::set<GridCell> seen{end};
  for (std::deque<GridCell> open{end}; !open.empty() && start != end; open.pop_front()) {
    const auto [x, y] = open.front();
    for (const GridCell neighbour : {GridCell{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (neighbour == start) return open.front() == end ? goal : grid.gridIdxToPosition(open.front());
      if (grid.isAvailableTileForGroundObject(neighbour) && seen.insert(neighbour).second)
        open.push_back(neighbour);
    }
  }
  // The same cell, or no way at all: he heads straight for the goal.
  return goal;
}

KeyCode arrowAlong(Vec2 direction) {
  if (std::abs(direction.x) > std::abs(direction.y))
    return direction.x > 0 ? KeyCode::kRight : KeyCode::kLeft;
  return direction.y > 0 ? KeyCode::kUp : KeyCode::kDown;
}

float distanceFromHero(const Node* node) {
  return bodyCenterOf(*node).distance(Play::getPlayerBodyAreaCenter());
}

}  // namespace

void KeyPlayer::hold(const std::set<KeyCode>& keys) {
  // Only changes are posted, so a key kept from one tick to the next is pressed once.
  for (const KeyCode key : held_) {
    if (!keys.contains(key)) release(key);
  }
  for (const KeyCode key : keys) {
    if (!held_.contains(key)) press(key);
  }
  held_ = keys;
}

bool KeyPlayer::play(const std::function<bool()>& done, const std::function<void()>& chooseKeys,
                     float maxSeconds) {
  bool succeeded = false;
  game_.runUntil(
      [&] {
        succeeded = done();
        // When the region ends, the wait stops too, but succeeded stays false.
        if (succeeded || !Region::running()) return true;
        chooseKeys();
        return false;
      },
      maxSeconds);
  hold({});
  game_.tick();
  return succeeded;
}

void KeyPlayer::stepTowards(Vec2 goal) {
  const Vec2 here = Play::getPlayerBodyAreaCenter();
  const Vec2 way = nextWaypoint(PlayedGame::zone(), here, goal) - here;
  std::set<KeyCode> keys;
  for (const Vec2 part : {Vec2{way.x, 0}, Vec2{0, way.y}}) {
    // Each axis counts by itself, so he can walk diagonally. Up to 1.5 off is left alone; off by
    // that on both axes he is about 2.1 from the goal, still within the 3 that walkTo accepts.
    if (part.length() > kCloseEnough / 2) keys.insert(arrowAlong(part));
  }
  hold(keys);
}

// With the arrow held too, he turns between two swings.
void KeyPlayer::stepToAttack(Vec2 target) {
  const Vec2 way = target - Play::getPlayerBodyAreaCenter();
  if (way.length() > kSwingReach) return stepTowards(target);
  hold({arrowAlong(way), zald::kAttackKey});
}

bool KeyPlayer::walkUntil(Vec2 goal, const std::function<bool()>& done, float maxSeconds) {
  return play(
      done, [&] { stepTowards(goal); }, maxSeconds);
}

bool KeyPlayer::walkTo(Vec2 goal) {
  return walkUntil(goal, [&] { return Play::getPlayerBodyAreaCenter().distance(goal) < kCloseEnough; });
}

bool KeyPlayer::attackAll(int tag, const std::function<bool()>& enough) {
  constexpr float kMaxSeconds = 60;
  // The region is checked first, because tagged needs its zone. As play asks this before it
  // chooses keys, the list is not empty when the nearest is picked.
  return play(
      [&] { return Region::running() && (PlayedGame::tagged(tag).empty() || (enough && enough())); },
      [&] { stepToAttack(bodyCenterOf(*std::ranges::min(PlayedGame::tagged(tag), {}, distanceFromHero))); },
      kMaxSeconds);
}

}  // namespace test
