/*
 * Drives a body after a node or a point, switching between two states. moveNormalState steers
 * straight until a ray to the quarry is blocked; moveASTARState then follows waypoints until a ray
 * is clear again. Inside the latter a small planner alternates between searching and waiting, and
 * passes its result over through a shared Plan. Each state takes the quarry from the blackboard on
 * entering and lets it go on leaving.
 */
#include "behaviour/chase.h"

#include <algorithm>

#include "framework/b2_node.h"
#include "framework/game_object_manager.h"
#include "framework/interval.h"
#include "framework/ray.h"
#include "level/zone.h"
#include "platform/line_node.h"
#include "tables/setting.h"

// The point is projected onto the stretch and the share is held between its ends. For (3, 4) and
// the stretch from (0, 0) to (10, 0) the share is 0.3, the nearest point (3, 0) and the result 4.
// A stretch without length is handled apart, as it would divide by zero.
float AI::distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 stretch = to - from;
  if (stretch == Vec2{}) return point.distance(from);
  const float share = std::clamp((point - from).dot(stretch) / stretch.lengthSquared(), 0.f, 1.f);
  return (point - from).distance(stretch * share);
}

namespace AI::CommonPackage {
namespace {

using zald::ValueContainer;

// What is being chased during one stay: a node or a point.
class Quarry {
 public:
  explicit Quarry(const char* key) : key_(key) {}

  // The node is picked once for each stay, so another target on the blackboard counts from the
  // next one.
  void take(const ValueContainer& blackboard) {
    value_ = blackboard.get(key_);
    node_ = zald::valueOf(value_).getNodeValue();
  }
  void release() { *this = Quarry(key_); }

  bool exists() const { return node_ || dynamic_cast<zald::Value<Vec2>*>(value_.get()); }
  // A node can still be held after it has left the scene, which is why this differs from exists().
  // A point counts as present.
  bool isInScene() const { return node_ ? node_->isRunning() : exists(); }
  Vec2 position() const { return node_ ? node_->getPosition() : zald::valueOf(value_).getVec2Value(); }
  Vec2 center() const { return node_ ? bodyCenterOf(*node_) : position(); }
  // For the player and actors the path leads to the centre of the body, for other nodes to their
  // position.
  Vec2 pathGoal() const {
    const bool isActor =
        node_ && (node_->getTag() == gameNodeTag::PLAYER || node_->getTag() == gameNodeTag::ACTOR);
    return isActor ? center() : position();
  }

 private:
  const char* key_;
  zald::ValuePtr value_;
  RefPtr<Node> node_;
};

class ChasePackage : public FSM::PackageOf<zaldB2Node> {
 public:
  explicit ChasePackage(const char* key) : quarry_(key) {}

  // The quarry is taken before the base class enters, and released after it exits, so that it is
  // there for whatever runs in between.
  void onEnter() override {
    quarry_.take(blackboard());
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    quarry_.release();
  }

 protected:
  MoveType moveType() const { return static_cast<MoveType>(blackboard()[Key::kMoveType].getIntValue()); }

  // Gives the heading.
  Vec2 steerTowards(Vec2 point, float dt) {
    const Vec2 heading = (point - owner().getBodyAreaCenter()).normalized();
    owner().steer(heading * owner().moveSpeed, owner().acceleration, dt);
    return heading;
  }

  // Three parallel rays run to the quarry: from the owner's centre and from either flank.
  static constexpr int kRays = 3;
  // The flanks lie at right angles to the heading, one body diagonal away: for a body of 30 by 40
  // that is 50 to each side. The result runs from 0 to 3.
  int countBlockedRays(Vec2 heading) const {
    const unsigned obstacles =
        moveType() == MoveType::kGround ? FilterBit::kStopsWalkers : FilterBit::kFlyWall;
    const Vec2 flank = Vec2{-heading.y, heading.x} * owner().getBodyAreaSize().toVec2().length();
    return std::ranges::count_if(std::array{Vec2{}, flank, -flank}, [&](Vec2 offset) {
      return zald::isRayBlocked(owner().getBodyAreaCenter() + offset, quarry_.center() + offset, obstacles);
    });
  }

  Quarry quarry_;
  Interval sightCheck_{0.3f};
};

class moveNormalState : public ChasePackage {
  using ChasePackage::ChasePackage;

  void onEnter() override {
    blackboard().set(Key::kUseAStar, false);
    ChasePackage::onEnter();
  }

  void update(float dt) override {
    if (quarry_.exists()) {
      const Vec2 heading = steerTowards(quarry_.center(), dt);
      // One blocked ray is enough to give up the straight line. The return skips the base update,
      // as this state has just been left.
      if (sightCheck_.tick(dt) && countBlockedRays(heading) > 0) return onTransition();
    }
    Package::update(dt);
  }

  void onExit() override {
    ChasePackage::onExit();
    blackboard().set(Key::kUseAStar, true);
  }
};

// What the planner hands to the follower: "tracePath", and "doReset" when that is a new one.
struct Plan {
  // Both are references to the follower's local values, so copies of a Plan still share one list
  // and one flag.
  zald::ValueList& waypoints;
  zald::iValue& isNew;
};

class doFindPath : public ChasePackage {
 public:
  doFindPath(const char* key, Plan plan) : ChasePackage(key), plan_(plan) {}

 private:
  // The state is left after a single update whether or not a path was found; the next try comes
  // when waitFindPath gives way.
  void update(float dt) override {
    if (const Zone* zone = Play::getPlayZone(); zone && quarry_.exists()) search(*zone, dt);
    onTransition();
  }

  void search(const WalkGrid& grid, float dt) {
    // The search starts where the body will be after this step, not where it is now.
    const Vec2 ahead = owner().getBodyAreaCenter() + owner().getLinearVelocity() * dt;
    const auto path =
        findPath(grid, moveType(), grid.positionToGridIdx(ahead), grid.positionToGridIdx(quarry_.pathGoal()));
    // Without a way, the old waypoints and the flag stay as they are.
    if (!path) return;

    std::vector<Vec2> points;
    for (const GridCell cell : *path) points.push_back(grid.gridIdxToPosition(cell));
    plan_.isNew = true;
    plan_.waypoints.clear();
    for (const Vec2 point : points) plan_.waypoints.push_back(zald::makeValue(point));
    if (common::Setting::instance.aiguide) showGuide(points);
  }

  void showGuide(const std::vector<Vec2>& points) {
    constexpr std::uint8_t kGrey = 100;
    // One line node is made on first use, then cleared and drawn anew for each path.
    if (!guide_) {
      guide_ = makeNode<LineNode>();
      Play::addChildToPlayZone(guide_);
    }
    guide_->clear();
    guide_->addPolygon(points, {kGrey, kGrey, kGrey}, kGrey);
  }

  Plan plan_;
  RefPtr<LineNode> guide_;
};

// Waits for a reason to search again.
class waitFindPath : public ChasePackage {
  using ChasePackage::ChasePackage;

  static constexpr float kMaxDrift = 60;

  void onEnter() override {
    ChasePackage::onEnter();
    plannedFor_ = quarry_.position();
    patience_.restart();
  }

  void update(float dt) override {
    // While the quarry is out of the scene neither drift nor patience counts, so no new search
    // starts.
    if (!quarry_.isInScene()) return;
    // Searches again once the quarry is more than 60 from where it stood when the wait began, or
    // when the interval runs out.
    if (quarry_.position().distance(plannedFor_) > kMaxDrift || patience_.tick(dt)) return onTransition();
    Package::update(dt);
  }

  Vec2 plannedFor_;
  Interval patience_{10};
};

class makeTracePathWithAStar : public FSM::Package {
 public:
  makeTracePathWithAStar(const char* key, Plan plan) {
    // Transitions name their target by number, so this order has to match the order of the
    // addState calls.
    enum Child { kFind, kWait };
    addState(new doFindPath(key, plan), true)->addNormalTransition(kWait);
    addState(new waitFindPath(key))->addNormalTransition(kFind);
  }
};

class moveASTARState : public ChasePackage {
 public:
  // The two local values are made before the planner is added, because it is given references to
  // them.
  explicit moveASTARState(const char* key)
      : ChasePackage(key),
        plan_{*localValues().addValueList(Key::kTracePath)->getValueList(),
              *localValues().addValue(Key::kDoReset, false)} {
    addState(new makeTracePathWithAStar(key, plan_), true);
  }

 private:
  static constexpr float kReach = 10;

  void onEnter() override {
    ChasePackage::onEnter();
    takeNextWaypoint();
    legStart_ = owner().getBodyAreaCenter();
  }

  void update(float dt) override {
    // The flag is read and cleared before the base update, in which the planner runs. A plan made
    // there is picked up in the next update; clearing the flag afterwards would lose it.
    const bool isNewPlan = plan_.isNew.getBoolValue();
    plan_.isNew = false;
    if ((isNewPlan || !isOnPath_) && !plan_.waypoints.empty()) takeNextWaypoint();

    const Vec2 center = owner().getBodyAreaCenter();
    // Measures against the stretch covered since the last update. A body that moves 40 in one step
    // with the waypoint halfway is 20 from it at both ends, yet the distance here is 0. The
    // exchange also starts the next stretch.
    if (distanceToSegment(waypoint_, std::exchange(legStart_, center), center) <= kReach) takeNextWaypoint();
    const Vec2 heading = steerTowards(waypoint_, dt);
    // One clear ray is enough to go straight again.
    if (sightCheck_.tick(dt) && countBlockedRays(heading) < kRays) return onTransition();
    Package::update(dt);
  }

  // When the waypoints run out, the quarry's own position is the target, and the next plan is
  // taken as soon as it has waypoints.
  void takeNextWaypoint() {
    isOnPath_ = !plan_.waypoints.empty();
    waypoint_ = isOnPath_ ? plan_.waypoints.front()->getVec2Value() : quarry_.position();
    plan_.waypoints.pop_front();
  }

  Plan plan_;
  Vec2 waypoint_;
  Vec2 legStart_;
  bool isOnPath_ = false;
};

void buildChase(FSM::Package& package, const char* key) {
  enum Child { kStraight, kAlongPath };
  package.addState(new moveNormalState(key), true)->addNormalTransition(kAlongPath);
  package.addState(new moveASTARState(key))->addNormalTransition(kStraight);
}

}  // namespace

// The two chasers differ only in the blackboard key that names their quarry.
void followWithAStar::buildChild() { buildChase(*this, Key::kAttackTarget); }

void tracePositionWithAStar::buildChild() { buildChase(*this, Key::kTracePosition); }

}  // namespace AI::CommonPackage
