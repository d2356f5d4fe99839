/*
 * Runs one segment of the chain as an enemy with its own state machine. Points of the path arrive
 * as messages from the part in front and are queued on the blackboard; the segment walks to them
 * in order and sends each one on to the part behind when it has reached it. Two states switch
 * between standing and walking by the length of path still ahead. Fire requests travel down the
 * chain in the same way, each segment adding its own ring first. The outermost state holds the
 * links to both neighbours, and on death joins them to each other.
 */
#include "bosses/hungry_eyes/body.h"

#include <algorithm>

#include "bosses/hungry_eyes/chain.h"
#include "enemies/behaviour_id.h"

namespace AI::Actor {
namespace NS_HungryEyesBody {
namespace {

using namespace NS_HungryEyes;

constexpr hungryEyesBody::Tuning kEasy{.projectileIdx = Projectile::kSlowShot, .extraBulletCount = 1};
constexpr hungryEyesBody::Tuning kNormal{.projectileIdx = Projectile::kFastShot, .extraBulletCount = 2};

// A segment keeps between these two lengths of path behind the part in front.
constexpr float kTraceStartDistance = 50;
// The gap between the two keeps a segment from switching back and forth at each update: it halts
// below 40, and starts again only above 50.
constexpr float kTraceStopDistance = 40;

// How near a move from one place to another came to a point.
float passingDistance(Vec2 from, Vec2 to, Vec2 point) {
  // Finds the nearest point on the stretch walked, held between its two ends. Going from (0, 0) to
  // (10, 0) past (5, 3), along is 0.5 and the result is 3. A move of no length is handled first,
  // since it would divide by zero.
  const Vec2 move = to - from;
  if (move.lengthSquared() == 0) return to.distance(point);
  const float along = std::clamp((point - from).dot(move) / move.lengthSquared(), 0.f, 1.f);
  return point.distance(from + move * along);
}

class PartsControllerState : public PartPackage {
  void onEnter() override {
    // The links are set before the inner states enter, and taken away only after those have left,
    // so the inner states can reach their neighbours throughout.
    connect(kFront);
    connect(kBack);
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    disconnect(kFront);
    disconnect(kBack);
  }

  void onEvent(const FSM::Event& event) override {
    // Done before the event goes on to the inner states, while both links still stand.
    if (event.message == Message::DIE) leaveChain();
    if (event.message == Message::PARTS_SET_FRONT) relink(kFront, event);
    if (event.message == Message::PARTS_SET_BACK) relink(kBack, event);
    Package::onEvent(event);
  }

  // The head is told first, so that it can strike this segment from its list. Then the neighbours
  // are given each other's names: in a chain A, B, C where B dies, C gets A as its front and A
  // gets C as its back.
  void leaveChain() const {
    if (zaldNode* head = findPart(blackboard()[Key::kHungryEyes].getStringValue()))
      head->send(Message::PARTS_REMOVED, &owner());
    tell(kFront, Message::PARTS_SET_BACK, nameOf(kBack));
    tell(kBack, Message::PARTS_SET_FRONT, nameOf(kFront));
  }

  // The dash stands for no neighbour. The receiver looks it up like any other name, and its link
  // becomes null if no part is called that.
  std::string nameOf(Link link) const { return neighbour(link) ? neighbour(link)->getName() : "-"; }
};

class PathPackage : public PartPackage {
 protected:
  // The points still to walk, oldest first. The one being walked to has left it.
  zald::ValueList& path() const { return *blackboard().get(Key::kCustomePath)->getValueList(); }
  // Tells whether tracePos() holds a point still to be reached. The value itself stays on the
  // blackboard after the last point has been taken.
  bool hasTracePos() const { return blackboard()[Key::kUsePath].getBoolValue(); }
  Vec2 tracePos() const { return blackboard()[Key::kTracePos].getVec2Value(); }

  // From the segment to a point, and on along the path. Measures no further than any caller cares.
  float pathLengthVia(Vec2 point) const {
    float length = owner().getHitAreaCenter().distance(point);
    for (const zald::ValuePtr& next : path()) {
      // Long paths are not summed to the end. With the point 30 away and the next 25 further on,
      // the sum is 55 and the loop stops there.
      if (length > kTraceStartDistance) break;
      length += point.distance(next->getVec2Value());
      point = next->getVec2Value();
    }
    return length;
  }
};

// Acts on what comes down the chain.
class LivePhase : public PathPackage {
 public:
  explicit LivePhase(const hungryEyesBody::Tuning& tuning) : tuning_(tuning) {}

 private:
  void onEnter() override {
    requestedCount_.reset();
    fireClock_.restart();
    rageClock_.reset();
    Package::onEnter();
  }

  void onEvent(const FSM::Event& event) override {
    const zald::iValue& value = zald::valueOf(event.value1);
    if (event.message == Message::PARTS_PATH_INFO) extendPath(value.getVec2Value());
    if (event.message == Message::PARTS_FIRE_REQUEST) requestedCount_ = value.getIntValue();
    if (event.message == Message::PARTS_RAGE) rageClock_.emplace(value.getFloatValue());
    Package::onEvent(event);
  }

  void update(float dt) override {
    // The clock ticks only while a request is waiting, so the rings run down the chain with a
    // delay at each segment. A request that comes in before the last was served replaces it.
    if (requestedCount_ && fireClock_.tick(dt)) {
      owner().clearLinearVelocity();
      fireRing(tuning_.projectileIdx, *requestedCount_ + tuning_.extraBulletCount);
      // The count goes on as it was received, without this segment's extra bullets; otherwise the
      // rings would grow along the chain. A request for 3 gives a ring of 5 with the kNormal
      // tuning, and the next segment again hears 3.
      tell(kBack, Message::PARTS_FIRE_REQUEST, *requestedCount_);
      requestedCount_.reset();
    }
    if (rageClock_ && rageClock_->tick(dt)) {
      // Emptied so that the animation starts once for each rage message. The delay came with the
      // message.
      rageClock_.reset();
      owner().runAniOnce(ani::kIdle2);
    }
    Package::update(dt);
  }

  // Points no more than 2 away from the last one queued are dropped, which keeps the list short
  // when the part in front is slow. An empty path takes any point.
  void extendPath(Vec2 point) const {
    constexpr float kMinSpacing = 2;
    if (path().empty() || point.distance(path().back()->getVec2Value()) > kMinSpacing)
      path().push_back(zald::makeValue(point));
  }

  hungryEyesBody::Tuning tuning_;
  std::optional<int> requestedCount_;
  Interval fireClock_{0.1f};
  std::optional<Interval> rageClock_;
};

// Leaves only when points are waiting, so the walking state finds one to take on entry.
class HeadStopState : public PathPackage {
  void update(float dt) override {
    if (!path().empty() && pathLengthVia(path().front()->getVec2Value()) > kTraceStartDistance)
      return onTransition();
    Package::update(dt);
  }
};

class HeadMoveState : public PathPackage {
  void update(float dt) override {
    // The distance is measured through the point being walked to. When that is the last one, the
    // segment goes all the way to it, however near it is.
    const bool hasCaughtUp = !path().empty() && pathLengthVia(tracePos()) < kTraceStopDistance;
    if (!hasTracePos() || hasCaughtUp) return onTransition();
    faceVelocity();
    Package::update(dt);
  }
};

// Walks to one point after another, and hands each to the segment behind.
class TracePathProcessState : public PathPackage {
  void onEnter() override {
    // A segment that halted halfway to a point still has it, and goes on to it. Taking a new one
    // here would skip that point, and the segments behind would never hear of it.
    if (!hasTracePos()) takeNextPoint();
    previousCenter_ = owner().getBodyAreaCenter();
  }

  void update(float dt) override {
    constexpr float kReach = 10;
    const Vec2 center = owner().getBodyAreaCenter();
    // The whole stretch since the last update is tested, not only the present place, so a fast
    // segment cannot jump over a point and turn back for it.
    if (passingDistance(std::exchange(previousCenter_, center), center, tracePos()) <= kReach) {
      tell(kBack, Message::PARTS_PATH_INFO, tracePos());
      // If nothing is left, the flag goes down and HeadMoveState leaves at its next update. Until
      // then the segment steers for the point it has just reached.
      takeNextPoint();
    }
    owner().steer((tracePos() - center).normalized() * owner().moveSpeed, owner().acceleration, dt);
  }

  void takeNextPoint() const {
    blackboard().set(Key::kUsePath, !path().empty());
    if (path().empty()) return;
    blackboard().set(Key::kTracePos, path().front()->getVec2Value());
    path().pop_front();
  }

  Vec2 previousCenter_;
};

using TracePathState = FSM::Package;

}  // namespace
}  // namespace NS_HungryEyesBody

using namespace NS_HungryEyesBody;

FSM::EnginePtr hungryEyesBody::create(Monster& owner) {
  return build(owner, &hungryEyesBody::setup, byDifficulty(kEasy, kNormal));
}

void hungryEyesBody::setup(const Tuning& tuning) {
  enum PartsChild { kLife, kDying };
  enum LifeChild { kStop, kMove };

  // The map loader finds the engine by its id, and fills in the names.
  setId(BehaviourId::kHungryEyesBody);
  setMoveType(MoveType::kFlying);
  // The states use this list without a null check, so it has to exist before they run.
  blackboard().addValueList(Key::kCustomePath);

  auto* parts = root().addState(new PartsControllerState, true);
  auto* life = parts->addState(new LivePhase(tuning), true);
  auto* stop = life->addState(braking(new HeadStopState), true);
  auto* move = life->addState(
      FSM::withChild(new HeadMoveState, FSM::withChild(new TracePathState, new TracePathProcessState)));
  addDying(*parts, {.duration = 1.5f, .explosionInterval = 0.15f, .soundInterval = 3});

  life->addEventTransition(kDying, Message::DIE);
  stop->addNormalTransition(kMove);
  move->addNormalTransition(kStop);
}

}  // namespace AI::Actor
