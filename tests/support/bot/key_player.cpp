/*
 * Turns what the lookout sees into held keys, one decision at a time. look() advances the clock
 * and drops stale plans, then stepToTouch() or stepToStrike() plans a field of costs leading to
 * the goal, and step() weighs the nine moves of Footwork by detour and risk before a swing or a
 * throw may change the keys. The whole tasks run this loop through play(). A look must come before
 * a step or a question about distance, because the floor plan exists only after it.
 */
#include "support/bot/key_player.h"

#include "enemies/enemy.h"
#include "player/input/input_device.h"
#include "player/items/inventory.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "support/bot/footwork.h"
#include "support/played_game.h"
#include "support/test_input.h"
#include "tables/item_info.h"
#include "tables/projectile_info.h"

namespace test {
namespace {

using zald::Inventory;

constexpr float kCloseEnough = 3;
// Both how far ahead a move is tried out and how much nearer he must get for it to count as
// progress.
constexpr float kStride = 10;
// The physics runs this much faster than the clock.
constexpr float kPhysicsPace = 1.1f;
constexpr float kFlashSeconds = 0.9f;
// The detour, in points, that he would take to avoid a sure hit.
constexpr float kCostOfHit = 120;
// How much riskier than the best move a swing may be.
constexpr float kRiskWorthASwing = 0.22f;
// Without progress his fear starts to fall after this long, and is gone at kDesperateSeconds.
constexpr float kPatientSeconds = 3;
constexpr float kDesperateSeconds = 10;

// In the order of the hero's facings.
constexpr Vec2 kFacings[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};

Vec2 heroPosition() { return Play::getPlayerBodyAreaCenter(); }

Vec2 heroFacing() {
  return kFacings
      [PlayedGame::hero().getEngine(playerNode::kControllerId)->blackboard()[Key::kMoveDir].getIntValue()];
}

std::set<KeyCode> arrowsAlong(Vec2 direction) {
  std::set<KeyCode> keys;
  if (direction.x != 0) keys.insert(direction.x > 0 ? KeyCode::kRight : KeyCode::kLeft);
  if (direction.y != 0) keys.insert(direction.y > 0 ? KeyCode::kUp : KeyCode::kDown);
  return keys;
}

// The strip ahead of the hero that an attack surely covers.
struct Reach {
  // Measures the target along the facing and across it. With no hand offset, a target 30 points
  // ahead with a half size of 8 spans 22 to 38: its far edge must lie beyond 4 and its near edge
  // within the length. Slack tightens each of these limits.
  bool covers(Vec2 from, Vec2 facing, const Area& target, float slack = 0) const {
    const Vec2 way = target.center - from - hands;
    const Vec2 extent = target.half + Vec2{target.radius, target.radius} * 0.8f;
    const float depth = std::abs(extent.dot(facing));
    return way.dot(facing) + depth > 4 + slack && way.dot(facing) - depth < length - slack &&
           std::abs(way.cross(facing)) - std::abs(extent.cross(facing)) < halfWidth - slack;
  }

  float length;
  float halfWidth;
  Vec2 hands = PlayedGame::hero().getHitAreaCenter() - heroPosition();
};

// The shot's shape is taken as pointing up, so its highest y gives the length and its highest x
// the half width. A shot with a distance of its own uses that instead, up to the cap. Round shapes
// are cut down because they do not fill the corners of the strip.
Reach weaponReach() {
  constexpr float kLongestShot = 130;
  const auto shot =
      common::projectileInfoTable::get(Inventory::getWeapon()->getItemInfo()->data["projectile"].asInt());
  Vec2 corner = shot->attackRect.origin + shot->attackRect.size.toVec2();
  for (const Vec2 point : shot->polygonPoints)
    corner = {std::max(corner.x, point.x), std::max(corner.y, point.y)};
  if (shot->stat.has("distance")) return {std::min(shot->stat["distance"].asFloat(), kLongestShot), corner.x};
  const bool isRound = shot->attackShape != common::eBodyShapeType::kBox;
  return isRound ? Reach{corner.y * 0.88f, corner.x * 0.5f} : Reach{corner.y - 2, corner.x - 2};
}

std::optional<Area> hitAreaOf(const zaldB2Node& target) {
  return areaOf(target, Filters::kHeroWeaponBullet, Fixture::kSensor);
}

// Visits the spots from which the target can be struck, with how much nearer than need be they are.
void forStrikingSpots(const FloorPlan& floor, const zaldB2Node& target,
                      const std::function<void(int, float)>& visit) {
  // Without a hit area no spot is visited, which leaves the target unreachable for the callers.
  const auto area = hitAreaOf(target);
  if (!area) return;
  Reach reach = weaponReach();
  // A shot at a box would stop at whatever stands before it.
  if (target.getTag() != gameNodeTag::ACTOR) reach.length = std::min(reach.length, 40.f);
  // With a reach of 40, a spot 25 points from the target is reported as 15 too near. The slack of
  // 3 leaves out spots from which a swing would barely land.
  floor.forSpotsAround(*area, reach.length + kHeroRadius, [&](int spot, Vec2 at) {
    if (std::ranges::any_of(kFacings, [&](Vec2 facing) { return reach.covers(at, facing, *area, 3); }))
      visit(spot, std::max(reach.length - area->gapTo(at), 0.f));
  });
}

// Tolls shape the planned route, so they are for things that stay put. What moves costs nothing
// here and is left to Footwork, which looks at where it will be.
float tollOf(Hazard::Kind kind) {
  switch (kind) {
    using enum Hazard::Kind;
    case kMoving: return 0;
    case kTimedTrap: return 24;
    case kUnwanted: return 60;
    case kTrap: return 400;
    case kExit: return 4000;
  }
  return 0;
}

}  // namespace

// Free means that the state nested in the controller's current one is the first, with index 0.
bool isHeroFree() {
  if (PlayedGame::hero().isKilled()) return false;
  const auto* alive = static_cast<const FSM::Package*>(
      PlayedGame::hero().getEngine(playerNode::kControllerId)->root().currentChild());
  return alive && alive->currentChild() && alive->currentChild()->index() == 0;
}

// Keys in both sets get no new event: they stay down and are not pressed again.
void KeyPlayer::hold(const std::set<KeyCode>& keys) {
  for (const KeyCode key : held_) {
    if (!keys.contains(key)) release(key);
  }
  for (const KeyCode key : keys) {
    if (!held_.contains(key)) press(key);
  }
  held_ = keys;
}

Lookout& KeyPlayer::look(float secondsPassed) {
  now_ += secondsPassed;
  if (std::exchange(hitsTaken_, Inventory::getPlayerDamagedCount()) < hitsTaken_) hurtAt_ = now_;
  // Both fields are indexed by the spots of the old floor plan, so neither may outlive it.
  if (lookout_.look(now_, style == Style::kReckless)) {
    distances_.clear();
    route_.clear();
  }
  // Time during which he cannot act does not count against his patience.
  if (!isHeroFree()) gainedAt_ = now_;
  return lookout_;
}

// Measured from where he stood up to half a second ago, so that several questions in a row share
// one search.
const FloorPlan::Field& KeyPlayer::distances() {
  constexpr float kMaxAge = 0.5f;
  if (distances_.empty() || now_ - measuredAt_ > kMaxAge) {
    distances_ = lookout_.floor().distancesFrom(heroPosition());
    measuredAt_ = now_;
  }
  return distances_;
}

float KeyPlayer::distanceToTouch(const Area& area) { return lookout_.floor().costToTouch(distances(), area); }

float KeyPlayer::distanceToStrike(const zaldB2Node& target) {
  const FloorPlan::Field& field = distances();
  float least = kUnreachable;
  forStrikingSpots(lookout_.floor(), target, [&](int spot, float) { least = std::min(least, field[spot]); });
  return least;
}

Vec2 KeyPlayer::furthestSpot() { return lookout_.floor().costliestSpot(distances()); }

void KeyPlayer::planRoute(const void* goal, float maxAge,
                          const std::function<void(FloorPlan::Field&)>& markGoals) {
  // A new goal starts the record of progress afresh, since costs to different goals cannot be
  // compared. With the same goal the route is kept until it reaches maxAge.
  if (std::exchange(goal_, goal) != goal) {
    closest_ = kUnreachable;
  } else if (!route_.empty() && now_ - plannedAt_ < maxAge) {
    return;
  }
  plannedAt_ = now_;
  std::vector<FloorPlan::Toll> tolls;
  for (const Hazard& hazard : lookout_.hazards()) {
    // The goal pays no toll, or he would be kept away from the very thing he is sent to.
    if (hazard.node != goal && tollOf(hazard.kind) > 0) tolls.push_back({hazard.area, tollOf(hazard.kind)});
  }
  route_ = lookout_.floor().emptyField();
  // The marked spots are the sources of the spread, so each spot ends up with its cost to the goal
  // and he walks downhill. An unmarked field stays unreachable throughout.
  markGoals(route_);
  lookout_.floor().spread(route_, tolls);
}

void KeyPlayer::stepToTouch(const Area& area, const zaldB2Node* node) {
  const FloorPlan& floor = lookout_.floor();
  planRoute(node, 0.5f, [&](FloorPlan::Field& field) {
    floor.forSpotsAround(area, FloorPlan::kLastStep, [&](int spot, Vec2 at) {
      if (floor.canTouchFrom(at, area)) field[spot] = area.gapTo(at);
    });
  });
  // Within touching distance the true gap is finer than the lattice and leads him right up to the
  // area.
  const auto costAt = [&](Vec2 at) {
    return floor.canTouchFrom(at, area) ? area.gapTo(at) : floor.costAt(route_, at);
  };
  // The stride shrinks with the gap, from 10 down to 3, so that he does not try out moves that
  // overshoot.
  step(costAt, std::clamp(area.gapTo(heroPosition()), kCloseEnough, kStride), {}, node);
}

void KeyPlayer::stepToStrike(const Targets& targets) {
  const FloorPlan& floor = lookout_.floor();
  // The route is renewed more often than for touching, as targets may move. Standing nearer than
  // need be costs half the excess, so he prefers to strike from a distance: 15 points too near
  // starts at 7.5.
  planRoute(targets.empty() ? nullptr : targets.front(), 0.19f, [&](FloorPlan::Field& field) {
    for (const zaldB2Node* target : targets) {
      forStrikingSpots(floor, *target,
                       [&](int spot, float tooNear) { field[spot] = std::min(field[spot], tooNear / 2); });
    }
  });
  step([&](Vec2 at) { return floor.costAt(route_, at); }, kStride, targets, nullptr);
}

void KeyPlayer::step(const std::function<float(Vec2)>& costAt, float stride, const Targets& targets,
                     const zaldB2Node* goal) {
  const Vec2 here = heroPosition();
  if (const float cost = costAt(here); cost < closest_ - kStride) {
    closest_ = cost;
    gainedAt_ = now_;
  }
  // Calm is 1 up to 3 seconds without progress and 0 from 10 on. At 6.5 seconds it is 0.5, and
  // squaring makes the fear 0.25.
  const float calm = (kDesperateSeconds - (now_ - gainedAt_)) / (kDesperateSeconds - kPatientSeconds);
  const float fear = style == Style::kReckless ? 0 : std::pow(std::clamp(calm, 0.f, 1.f), 2.f);
  Footwork footwork(lookout_,
                    {here, PlayedGame::hero().moveSpeed * kPhysicsPace, hurtAt_ + kFlashSeconds - now_, fear},
                    goal);

  // The most direct moves come first, so the first safe one ends the search.
  constexpr float kLost = 1e5f;
  // The cap keeps infinity out of the subtraction below, where infinity minus infinity would be no
  // number. If nothing can be reached all moves cost the same, and the sort puts standing still
  // first.
  std::vector<std::pair<float, int>> moves;
  for (int move = 0; move < std::ssize(Footwork::kMoves); ++move)
    moves.emplace_back(std::min(costAt(footwork.slide(here, move, stride)), kLost), move);
  std::ranges::sort(moves);
  int best = 0;
  float bestCost = kUnreachable;
  float bestRisk = 0;
  for (const auto& [cost, move] : moves) {
    // A toll makes a step in the costs, which must not look worth any risk.
    const float detour = std::min(cost - moves.front().first, 3 * kStride);
    // Costs only rise from here and risk is never negative, so no later move can win.
    if (detour >= bestCost) break;
    const float risk = footwork.riskOfMove(move);
    // A direct move with a risk of 0.2 scores 24, so a detour of 7 points without risk beats it.
    if (detour + risk * kCostOfHit >= bestCost) continue;
    bestCost = detour + risk * kCostOfHit;
    bestRisk = risk;
    best = move;
  }

  // A swing replaces the walking keys. It is judged against the risk of the move that it
  // displaces.
  auto keys = chooseSwing(footwork, targets, bestRisk).value_or(arrowsAlong(Footwork::kMoves[best]));
  if (wantsToThrow()) {
    keys.insert(zald::kSubWeaponKey);
    threwAt_ = now_;
  }
  hold(keys);
}

// At a target, or at any enemy who is in the way. He has to turn before he swings.
std::optional<std::set<KeyCode>> KeyPlayer::chooseSwing(Footwork& footwork, const Targets& targets,
                                                        float leastRisk) {
  if (style == Style::kReckless) return std::nullopt;
  // Targets go first, so they are preferred to other enemies, and an index below their number
  // marks a target further down.
  Targets candidates = targets;
  candidates.insert(candidates.end(), lookout_.enemies().begin(), lookout_.enemies().end());
  if (candidates.empty()) return std::nullopt;

  const zald::Weapon& weapon = *Inventory::getWeapon();
  const Reach reach = weaponReach();
  const Vec2 here = heroPosition();
  const Vec2 ahead = heroFacing();
  // Ahead, then the two sides, then behind, so he turns no more than he must.
  for (const Vec2 facing : {ahead, Vec2{ahead.y, -ahead.x}, Vec2{-ahead.y, ahead.x}, -ahead}) {
    const auto struck = std::ranges::find_if(candidates, [&](const zaldB2Node* target) {
      const auto area = hitAreaOf(*target);
      return area && reach.covers(here, facing, *area);
    });
    if (struck == candidates.end()) continue;

    const auto* enemy = dynamic_cast<const Enemy*>(*struck);
    // An enemy's touch is a hazard under the enemy's own node, so naming him as slain takes that
    // touch out of the risk.
    const bool slays = enemy && enemy->hp <= static_cast<float>(PlayedGame::hero().getAtk());
    const float seconds = weapon.getStat().spd * 0.85f + (facing == ahead ? 0 : 0.05f);
    // One swing that is too risky ends the search, and he walks instead.
    if (footwork.riskOfSwing(seconds, slays ? enemy : nullptr) > leastRisk + kRiskWorthASwing)
      return std::nullopt;

    std::set<KeyCode> keys = arrowsAlong(facing);
    // Only the arrow is given now. At a later step this facing is the one ahead, and then the
    // swing follows.
    if (facing != ahead) return keys;
    keys.insert(zald::kAttackKey);
    if (enemy && style == Style::kAllOut && weapon.isSkillReady()) keys.insert(zald::kSkillKey);
    // Striking a target counts as progress, or a long fight on one spot would wear his fear away.
    if (struck - candidates.begin() < std::ssize(targets)) gainedAt_ = now_;
    return keys;
  }
  return std::nullopt;
}

bool KeyPlayer::wantsToThrow() const {
  constexpr float kSecondsBetweenThrows = 0.6f;
  const auto& held = Inventory::getSubWeapons();
  if (style != Style::kAllOut || held.empty() || now_ - threwAt_ < kSecondsBetweenThrows) return false;
  const bool isBomb = held.front()->getItemInfo()->data.has("objIdx");
  // Bombs wait 3.6 seconds between throws, other sub-weapons 0.6.
  if (isBomb && now_ - threwAt_ < 6 * kSecondsBetweenThrows) return false;

  const Reach reach = isBomb ? Reach{40, 30} : Reach{130, 6};
  return std::ranges::any_of(lookout_.enemies(), [&](const Enemy* enemy) {
    const auto area = hitAreaOf(*enemy);
    const bool isTough = enemy->hp > 2 * static_cast<float>(PlayedGame::hero().getAtk());
    return area && isTough && reach.covers(heroPosition(), heroFacing(), *area);
  });
}

// The empty lookout makes the first look build a new floor plan, which also clears the old route
// and distances. Each round asks done() before it looks, and asks it even when the region has
// ended, so done() must cope with that. The flag tells success from the other ways to stop.
bool KeyPlayer::play(const std::function<bool()>& done, const std::function<void()>& step, float maxSeconds) {
  bool succeeded = false;
  lookout_ = {};
  closest_ = kUnreachable;
  game_.runUntil(
      [&] {
        succeeded = done();
        if (succeeded || !Region::running()) return true;
        look(kTick);
        step();
        return false;
      },
      maxSeconds);
  hold({});
  // Gives the game a tick in which to notice that the keys were let go.
  game_.tick();
  return succeeded;
}

bool KeyPlayer::walkUntil(Vec2 goal, const std::function<bool()>& done, float maxSeconds) {
  const auto step = [&] {
    // Whatever lies at the goal is passed on as the node to touch, so that it is neither an
    // obstacle nor a hazard to him.
    const auto there = std::ranges::find_if(lookout_.things(), [&](const zaldB2Node* thing) {
      const auto area = areaOf(*thing, Filters::kHeroBody);
      return area && area->gapTo(goal) < kHeroRadius;
    });
    stepToTouch({goal}, there == lookout_.things().end() ? nullptr : *there);
  };
  // Set before the first look, which then leaves chests and locked doors out of the solids.
  style = Style::kReckless;
  return play(done, step, maxSeconds);
}

bool KeyPlayer::walkTo(Vec2 goal) {
  return walkUntil(goal, [&] { return heroPosition().distance(goal) < kCloseEnough; });
}

bool KeyPlayer::attackAll(int tag, const std::function<bool()>& enough) {
  constexpr float kMaxSeconds = 60;
  style = Style::kSwingsOnly;
  const auto step = [&] {
    Targets targets = lookout_.things();
    std::erase_if(targets, [&](const zaldB2Node* node) { return node->getTag() != tag; });
    stepToStrike(targets);
  };
  // The region is asked first, so that its end does not count as having beaten everyone.
  return play([&] { return Region::running() && (PlayedGame::tagged(tag).empty() || (enough && enough())); },
              step, kMaxSeconds);
}

}  // namespace test
