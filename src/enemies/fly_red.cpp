/*
 * Makes a flier swing between approach and retreat until it dies, then fires four diagonal shots.
 * Both halves share a base that faces the target and leaves once a distance test holds, and both
 * run inside the common flight phase. The approach is driven by the chase wrapped round it, while
 * the retreat steers by itself. A hit in either half leads to a knock-back and then to a new
 * approach.
 */
#include "enemies/fly_red.h"

#include "enemies/flier.h"

namespace AI::Actor {
namespace {

constexpr Flight kFlight{
    .weaveAngle = 50, .dash = {0.3f, 0.4f}, .hover = {0.5f, 0.7f}, .hoverSpeedRate = 0.2f, .weave = {10, 16}};

using MainPhase = FlierPhase;
using SleepState = FlierSleep;

// Half of the darting, which ends at some distance from the target. A hit's knock-back comes first.
class Dart : public FlierMove {
 protected:
  // Tested on every update until a hit arrives, after which the normal exit stays shut until the
  // state is entered again.
  virtual bool isOver() const = 0;
  virtual void move(float /*dt*/) {}

  void onEnter() override {
    isDamaged_ = false;
    FlierMove::onEnter();
  }

 private:
  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) isDamaged_ = true;
    Package::onEvent(event);
  }

  void update(float dt) override {
    faceTarget();
    if (!isDamaged_ && isOver()) return onTransition();
    move(dt);
    Package::update(dt);
  }

  bool isDamaged_ = false;
};

class MovePhase : public Dart {
 public:
  explicit MovePhase(float fleeDistance) : fleeDistance_(fleeDistance) {}

 private:
  bool isOver() const override { return distanceToTarget() <= fleeDistance_; }

  float fleeDistance_;
};

class RunawayPhase : public Dart {
 public:
  explicit RunawayPhase(float safeDistance) : safeDistance_(safeDistance) {}

 private:
  static constexpr float kSpeedRate = 0.5f;
  static constexpr float kStuckDistance = 5;

  bool isOver() const override { return distanceToTarget() > safeDistance_; }

  // The heading and the starting point have to be set before the first update, which steers by
  // them.
  void onEnter() override {
    head(-toTarget());
    stuckCheck_.restart();
    Dart::onEnter();
  }

  // The heading is kept for a second at a time. If the flier got less than 5 away from where it
  // took that heading, it turns towards the target for the next second; otherwise it turns away
  // from where the target is now.
  void move(float dt) override {
    owner().steer(velocity_, kMoverGain, dt);
    if (!stuckCheck_.tick(dt)) return;
    // With its back to a wall, the way out is past the hero.
    const bool isStuck = owner().getPosition().distance(lastPosition_) < kStuckDistance;
    head(isStuck ? toTarget() : -toTarget());
  }

  // Also notes the position, so that the next check measures only the way made on this heading.
  void head(Vec2 direction) {
    velocity_ = direction.normalized() * (owner().baseMoveSpeed * kSpeedRate);
    lastPosition_ = owner().getPosition();
  }

  float safeDistance_;
  Vec2 velocity_;
  Vec2 lastPosition_;
  Interval stuckCheck_{1};
};

// Fires on entry, so the shots come once. Each starts 20 out on both axes, and the state has no
// transition that leads on.
class DieAndFireState : public MonsterPackage {
 public:
  explicit DieAndFireState(int projectile) : projectile_(projectile) {}

 private:
  void onEnter() override {
    constexpr float kOffset = 20;
    for (const Vec2 diagonal : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
      fire({.projectile = projectile_,
            .position = owner().getPosition() + diagonal * kOffset,
            .direction = diagonal});
    }
  }

  int projectile_;
};

}  // namespace

FSM::EnginePtr flyRed::create(Monster& owner) {
  return buildForDifficulty(owner, &flyRed::setup_forEasy, &flyRed::setup_forNormal);
}

void flyRed::setup_forEasy() { setup(Projectile::kSlowShot, 25, 42); }
void flyRed::setup_forNormal() { setup(Projectile::kFastShot, 13, 30); }

// The flee distance has to stay below the safe one. On easy the approach ends at 25 and the
// retreat beyond 42; the gap of 17 keeps the two from swapping on every update.
void flyRed::setup(int deathProjectile, float fleeDistance, float safeDistance) {
  enum RootChild { kMain, kDying };
  enum MainChild { kSleep, kChase, kRunaway, kKnockback };

  setMoveType(MoveType::kFlying);
  auto* main = root().addState(new MainPhase(kFlight), true);
  auto* sleep = main->addState(new SleepState, true);
  auto* chase = main->addState(chasing(new MovePhase(fleeDistance)));
  auto* runaway = main->addState(new RunawayPhase(safeDistance));
  auto* knockback = main->addState(new ActorState::KnockbackState);
  root().addState(new DieAndFireState(deathProjectile));

  main->addEventTransition(kDying, Message::DIE);
  sleep->addEventTransition(kChase, Message::TARGET_FOUND);
  chase->addEventTransition(kKnockback, Message::DAMAGED);
  chase->addNormalTransition(kRunaway);
  runaway->addEventTransition(kKnockback, Message::DAMAGED);
  runaway->addNormalTransition(kChase);
  knockback->addNormalTransition(kChase);
}

}  // namespace AI::Actor
