/*
 * Moves bodies for projectiles and the like, and destroys them. Some states steer the body through
 * physics; the raycast movers set its position themselves and look along the way for what they
 * would hit. MoveAndReflectWithRaycast is the most involved: each update sweeps one step, bounces
 * off walls, gathers the nodes it crosses and then deals damage, with a list that keeps a node
 * from being hurt repeatedly.
 */
#include "behaviour/common_states.h"

#include <optional>

#include "framework/game_object_manager.h"
#include "framework/ray.h"

namespace AI::CommonState {
namespace {

using zald::RayHit;

Vec2 towardsHero(const zaldB2Node& node) {
  return (Play::getPlayerBodyAreaCenter() - node.getBodyAreaCenter()).normalized();
}

bool isWall(const RayHit& hit) { return hit.filter.category & FilterBit::kFlyWall; }

// Compares distances, so the order in which the hits are reported does not matter.
void keepNearest(std::optional<RayHit>& nearest, const RayHit& hit, Vec2 origin) {
  if (!nearest || origin.distance(hit.point) < origin.distance(nearest->point)) nearest = hit;
}

}  // namespace

void Destroy::update(float dt) {
  // The flag goes up on the first update, so dead() is called at most once even if updates go on.
  if (!std::exchange(done_, true) && getOwner()) owner().dead();
  State::update(dt);
}

// Holds the value rather than a copy of its number, so a changed speed takes effect during the
// stay.
void Move::onEnter() { velocity_ = blackboard().get(Key::kMoveSpeed); }

void Move::update(float dt) {
  owner().steer(toVec2(zald::valueOf(velocity_).getb2Vec2Value()), kMoverGain, dt);
  State::update(dt);
}

void MoveToPlayer::onEnter() { speed_ = blackboard()[Key::kSpd].getFloatValue(); }

void MoveToPlayer::update(float dt) {
  owner().steer(towardsHero(owner()) * speed_, kMoverGain, dt);
  State::update(dt);
}

void MoveToPlayer_WithTraceTimeLimit::onEnter() {
  speed_ = blackboard()[Key::kSpd].getFloatValue();
  traceTimeLimit_ = blackboard()[Key::kTraceTimeLimit].getFloatValue();
  elapsed_ = 0;
  traceEnded_ = false;
  desiredVelocity_ = {};
}

// The aim follows the hero until the limit is passed, then the last velocity is kept. With a limit
// of 1 and steps of 0.5, the first three updates aim and the fourth flies on.
void MoveToPlayer_WithTraceTimeLimit::update(float dt) {
  if (!traceEnded_) {
    desiredVelocity_ = towardsHero(owner()) * speed_;
    elapsed_ += dt;
    traceEnded_ = traceTimeLimit_ < elapsed_;
  }
  owner().steer(desiredVelocity_, kMoverGain, dt);
  State::update(dt);
}

void MoveWithRaycast::onEnter() { velocity_ = blackboard()[Key::kMoveSpeed].getVec2Value(); }

void MoveWithRaycast::update(float dt) {
  // The ray covers the whole step, so a fast body cannot jump over a thin obstacle. The nearest
  // hit in the same group, if a wall or accepted by the filter, ends the move at that point.
  const Vec2 from = owner().getB2Position();
  const Vec2 to = from + velocity_ * dt;
  std::optional<RayHit> stop;
  zald::castRay(from, to, [&](const RayHit& hit) {
    if (hit.filter.group == filter_.group && (isWall(hit) || filter_.accepts(hit.filter))) {
      keepNearest(stop, hit, owner().getPosition());
    }
    return true;
  });

  owner().setB2Position(stop ? stop->point : to);
  owner().setAwakeB2Body(true);
  if (stop) return onTransition();
  State::update(dt);
}

// More than a question: finding the node also marks it as crossed, which keeps it on the list at
// the next cleanUp.
bool MoveAndReflectWithRaycast::damagedObjectContainer::isExist(const zaldB2Node* node) {
  for (damagedObject& object : objects_) {
    if (object.node == node) return object.crossed = true;
  }
  return false;
}

bool MoveAndReflectWithRaycast::damagedObjectContainer::add(zaldB2Node* node) {
  if (isExist(node)) return false;
  objects_.push_back({node});
  return true;
}

void MoveAndReflectWithRaycast::damagedObjectContainer::init() {
  for (damagedObject& object : objects_) object.crossed = false;
}

// Entries without a mark since the last call are dropped, so their nodes can be damaged again. The
// others stay, with the mark taken off for the next round.
void MoveAndReflectWithRaycast::damagedObjectContainer::cleanUp() {
  std::erase_if(objects_, [](const damagedObject& object) { return !object.crossed; });
  init();
}

void MoveAndReflectWithRaycast::onEnter() {
  owner().setActiveB2Body(false);
  direction_ = blackboard()[Key::kMoveDir].getVec2Value();
  travelled_ = 0;
}

void MoveAndReflectWithRaycast::update(float dt) {
  damagedObjects_.cleanUp();
  // Tested before moving, so the last sweep may overshoot: with a limit of 100 and 30 an update,
  // the state leaves at 120.
  if (maxDistance_ <= travelled_) return onTransition();
  sweep(speed_ * dt);
  State::update(dt);
}

// Each pass casts a ray along what is left of the step. A clear way finishes the move; a wall
// turns the direction and leaves the rest of the step for the next pass.
void MoveAndReflectWithRaycast::sweep(float distance) {
  constexpr float kGap = 0.1f;
  // Wedged into a corner, reflections make no headway and would go on for ever.
  constexpr int kMaxReflections = 16;

  Vec2 step = direction_ * distance;
  std::optional<Vec2> lastReflection;
  for (int reflections = 0; step.length() > kGap && reflections < kMaxReflections; ++reflections) {
    const Vec2 from = owner().getB2Position();
    std::optional<RayHit> wall;
    zald::castRay(from, from + step, [&](const RayHit& hit) {
      if (hit.filter.group != filter_.group) return true;
      if (filter_.accepts(hit.filter)) {
        // Nodes are only gathered here; damage waits until the cast is over.
        if (hit.node) pendingHits_.emplace_back(hit.node);
      } else if (isWall(hit) && hit.point != lastReflection) {
        keepNearest(wall, hit, owner().getPosition());
      }
      return true;
    });

    if (!wall) {
      owner().setB2Position(from + step);
      travelled_ += step.length();
      return dealPendingHits();
    }

    const float toWall = from.distance(wall->point);
    travelled_ += toWall;
    // Stops 0.1 short of the wall, so that the next ray starts on the near side. A body closer
    // than that stays where it is.
    if (toWall >= kGap) owner().setB2Position(wall->point - direction_ * kGap);
    // Mirrors the direction at the wall: (0.6, -0.8) against a normal of (0, 1) becomes (0.6,
    // 0.8).
    direction_ = (direction_ - wall->normal * (2 * direction_.dot(wall->normal))).normalized();
    step = direction_ * std::max(step.length() - toWall, 0.f);
    // The next ray starts right beside this wall, so a hit at this same point must not count as a
    // new one.
    lastReflection = wall->point;
  }
}

void MoveAndReflectWithRaycast::dealPendingHits() {
  // The list is emptied before any damage is dealt, so onDamage cannot disturb the loop. A node
  // gathered twice in one sweep is hurt once, as the second add fails.
  for (zaldB2Node* node : std::exchange(pendingHits_, {})) {
    if (damagedObjects_.add(node)) node->onDamage(&owner());
  }
}

void MoveAndReflectWithRaycast::onExit() {
  State::onExit();
  // A later stay starts with no memory of whom this one hurt.
  damagedObjects_.clear();
  pendingHits_.clear();
}

void MoveWithRaycast2::onEnter() {
  constexpr float kMargin = 3;
  velocity_ = toVec2(blackboard()[Key::kMoveSpeed].getb2Vec2Value());
  // Looks one body diagonal and a margin ahead: 53 for a body of 30 by 40.
  lookAhead_ = velocity_.normalized() * (owner().getBodyAreaSize().toVec2().length() + kMargin);
  categoryBits_ = blackboard().get(Key::kCategoryBit);
  hit_ = false;
  Package::onEnter();
}

void MoveWithRaycast2::update(float dt) {
  // A hit found in one update ends the state in the next, so the body is steered once more in
  // between.
  if (hit_) return onTransition();
  const Vec2 center = owner().getBodyAreaCenter();
  hit_ = zald::isRayBlocked(center, center + lookAhead_, zald::valueOf(categoryBits_).getIntValue());
  owner().steer(velocity_, kMoverGain, dt);
  Package::update(dt);
}

void MoveWithRaycast2::onExit() {
  Package::onExit();
  owner().clearLinearVelocity();
}

}  // namespace AI::CommonState
