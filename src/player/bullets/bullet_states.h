#pragma once

#include "behaviour/common_packages.h"
#include "framework/effect_id.h"
#include "player/bullets/bullet.h"

// The states that most recipes are made of. Each leaves through its first normal transition.
namespace AI::BulletEngine {

using BulletState = FSM::StateOf<Bullet>;
using BulletPackage = FSM::PackageOf<Bullet>;

using AnimationEndCheck = CommonPackage::AnimationOnce;

class AnimationLoop : public CommonPackage::Animation {
 public:
  explicit AnimationLoop(zald::ani::eIdx animation) : Animation(animation, true) {}
};

// Loops an animation and spins the view, twice a second.
class RotateView : public BulletPackage {
 public:
  explicit RotateView(zald::ani::eIdx animation) : animation_(animation) {}

  void onEnter() override;
  void update(float dt) override;

 private:
  zald::ani::eIdx animation_;
  float elapsed_ = 0;
};

// Switches the body on, for the rest of the bullet's life.
class startAttackAreaState : public BulletPackage {
 public:
  void onEnter() override;
};

class CameraShakeOnce_forBulletAI : public FSM::State {
 public:
  void onEnter() override { shaken_ = false; }
  void update(float dt) override;

 private:
  bool shaken_ = false;
};

// Harmless while it plays its dying animation, and dead after it.
class BulletDestroyWithAnimation : public BulletState {
 public:
  void onEnter() override;
  void onExit() override;
};

// Plays an effect on the floor under the bullet, and leaves when that is gone.
class EffectPlayAndEndCheck : public BulletState {
 public:
  explicit EffectPlayAndEndCheck(EffectId id) : id_(id) {}

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  void effectEnd() { onTransition(); }

 private:
  EffectId id_;
  RefPtr<Node> effect_;
};

// Counts its stays in the blackboard's "count", and leaves by the second transition once they reach the
// limit.
class OnEnterCheckState : public FSM::State {
 public:
  explicit OnEnterCheckState(int limit) : limit_(limit) {}

  void onEnter() override;
  void update(float dt) override;

 private:
  int limit_;
};

// Keeps the bullet at "offsetToParent" from "generator", with its body on whenever the generator's is.
// Leaves when the generator is dead. Both values go when it leaves, so that a pooled bullet keeps no one
// alive, and a bullet that comes back into a room finds no one to follow.
class followGenerator : public BulletPackage {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 private:
  void follow();

  RefPtr<zaldB2Node> generator_;
  Vec2 offset_;
};

void shakeCamera();
// Lays a shadow on the floor that follows the bullet while it lives.
void addShadow(Bullet& bullet, EffectId shadow);

}  // namespace AI::BulletEngine
