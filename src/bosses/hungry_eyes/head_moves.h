#pragma once

#include "bosses/hungry_eyes/chain.h"

namespace AI::Actor::NS_HungryEyes {

// Flies along "moveDir" at a share of the base speed, bounces off the walls, and leaves the path that the
// segments follow.
class HeadMove : public PartPackage {
 public:
  explicit HeadMove(float speedRate) : speedRate_(speedRate) {}

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 protected:
  virtual void start() = 0;
  // Settles the heading for this update.
  virtual void navigate(float dt) = 0;

  Vec2 heading() const { return toVec2(blackboard()[Key::kMoveDir].getb2Vec2Value()); }
  // Each turn is a point of the path...
  void turnTo(Vec2 heading);
  // ...and a straight stretch has one every so often.
  void flyStraight(float dt);
  // True when there was a wall to turn away from.
  bool bounce();

 private:
  void sendPathPoint() const;

  float speedRate_;
  Interval pathClock_{0.1f};
};

// Winds about: three turns to one side, then a sharp one to the other.
class MoveWithNoisePhase : public HeadMove {
 public:
  using HeadMove::HeadMove;

 private:
  void start() override;
  void navigate(float dt) override;
  void drawTurnInterval();

  Interval turnClock_{0};
  bool turnsLeft_ = false;
  int turns_ = 0;
};

// Keeps to the diagonals.
class MoveNormalPhase : public HeadMove {
 public:
  using HeadMove::HeadMove;

 private:
  void start() override;
  void navigate(float dt) override;
};

// The charge: homes on the target until the time is up or a wall is met, and then holds its course.
class MoveToPlayerState : public HeadMove {
 public:
  MoveToPlayerState(float speedRate, float aimTime) : HeadMove(speedRate), aimClock_(aimTime) {}

  // Keeps its speed.
  void onExit() override { Package::onExit(); }

 private:
  void start() override;
  void navigate(float dt) override;
  void aim();

  Interval aimClock_;
  bool isLocked_ = false;
};

// One ring of shots, which the segments take up one after the other. It sets the head on a diagonal.
class FireLikelyCircleState : public PartPackage {
 public:
  FireLikelyCircleState(int bulletCount, int projectile, float speedRate);

  void update(float dt) override;

 private:
  int bulletCount_;
  int projectile_;
};

}  // namespace AI::Actor::NS_HungryEyes
