#pragma once

#include "enemies/monster_states.h"

// How slimes get about: in hops along the four axes.
namespace AI::Slime {

enum class Direction { kDown, kLeft, kRight, kUp };

Vec2 unitVector(Direction direction);
Direction anyDirection();

// One part of a hop. The parts share the direction as their parent's "dir".
class HopPart : public MonsterPackage {
 protected:
  Direction direction() const;
  void setDirection(Direction direction) const;
  // Up and down leave the facing as it is.
  void faceDirection() const;
};

class idleState : public MonsterPackage {
 public:
  idleState() { braking(this); }

  void onEnter() override;
};

// Slides along the direction until a transition ends it, and stops dead.
class moveState : public HopPart {
 public:
  explicit moveState(float speedRate = 1) : speedRate_(speedRate) {}

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 protected:
  virtual void animate() { owner().runAniOnce(ani::kMove); }

 private:
  float speedRate_;
  Vec2 velocity_;
};

}  // namespace AI::Slime
