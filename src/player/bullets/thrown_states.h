#pragma once

#include <vector>

#include "player/bullets/bullet_states.h"

// Things that fall or are thrown, and what happens where they land. The node keeps to the ground with its
// shadow; only the view is up in the air.
namespace AI::BulletEngine {

// Lifts the view a whole screen.
class SetupViewnodePosAndAddShadowEffectState : public BulletState {
 public:
  void onEnter() override;
  void update(float) override { onTransition(); }
};

class ViewNodeFallingState : public BulletState {
 public:
  explicit ViewNodeFallingState(float speed) : speed_(speed) {}

  void update(float dt) override;

 private:
  float speed_;
};

// The height of a throw over time.
class Arc {
 public:
  Arc(float startHeight, float peakHeight, float timeToPeak);

  float heightAt(float seconds) const;
  // Zero for an arc that cannot be flown.
  float flightTime() const { return flightTime_; }

 private:
  float startHeight_;
  float gravity_;
  float launchSpeed_;
  float flightTime_;
};

// Flies the arc while its child moves the body.
class MoveY_LikelyParabolaState : public BulletPackage {
 public:
  explicit MoveY_LikelyParabolaState(const Arc& arc) : arc_(arc) {}

  void onEnter() override;
  void update(float dt) override;

 protected:
  Arc arc_;
  float elapsed_ = 0;
};

// Flies the arc over everything, to the point "moveDistance" along "moveDir".
class MovePosition_LikelyParabolaState : public MoveY_LikelyParabolaState {
 public:
  using MoveY_LikelyParabolaState::MoveY_LikelyParabolaState;

  void onEnter() override;
  void update(float dt) override;

 private:
  void placeAt(float distance);

  Vec2 start_;
  Vec2 direction_;
  float distance_ = 0;
};

// A blast that hurts the hero, enemies and objects alike.
class ExplosionState : public BulletState {
 public:
  explicit ExplosionState(int blast = Projectile::kBigExplosion) : blast_(blast) {}

  void update(float dt) override;

 private:
  virtual void beforeBlast() const {}
  virtual void afterBlast() const;

  int blast_;
};

// Always the big blast, whatever the record names.
class ExplosionState2 : public ExplosionState {};

// The screen shakes as the blast goes off, in place of its sound.
class ExplosionAndCameraShakeState : public ExplosionState {
  void beforeBlast() const override { shakeCamera(); }
  void afterBlast() const override {}
};

// Hatches one of the monsters on or beside the landing place.
class SummonState : public BulletState {
 public:
  explicit SummonState(std::vector<int> monsters) : monsters_(std::move(monsters)) {}

  void update(float dt) override;

 private:
  void summon() const;

  std::vector<int> monsters_;
};

}  // namespace AI::BulletEngine
