#pragma once

#include "framework/effect.h"

// What effects do while they live. Each leaves through its first normal transition.
namespace zald::effectState {

using EffectState = FSM::StateOf<Effect>;
using EffectPackage = FSM::PackageOf<Effect>;

class loopAniState : public EffectState {
  void onEnter() override;
};

class aniOncePlayAndDeadState : public EffectPackage {
  void onEnter() override;
  void onExit() override;
};

class aniOncePlayAndTransitionState : public EffectState {
 public:
  explicit aniOncePlayAndTransitionState(ani::eIdx animation) : animation_(animation) {}

 private:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

  ani::eIdx animation_;
  bool finished_ = false;
};

struct OpacityRange {
  float min;
  float max;
};

// A fade at a rate of r would cover the way from nothing to its maximum in 1 / r seconds.
class FadeState : public EffectState {
 public:
  FadeState(OpacityRange range, float rate) : range_(range), rate_(rate) {}
  explicit FadeState(float rate) : FadeState({0, 255}, rate) {}

 protected:
  void start(float opacity);
  // How far the opacity has moved since the start.
  float advance(float dt);
  void show(float opacity);

  OpacityRange range_;

 private:
  float rate_;
  float elapsed_ = 0;
};

class DecreaseOpacityState : public FadeState {
  using FadeState::FadeState;
  void onEnter() override { start(range_.max); }
  void update(float dt) override;
};

class IncreaseOpacityState : public FadeState {
  using FadeState::FadeState;
  void onEnter() override { start(range_.min); }
  void update(float dt) override;
};

class DecreaseOpacity_MaxToZeroState : public FadeState {
  using FadeState::FadeState;
  void onEnter() override { start(range_.max); }
  void update(float dt) override;
};

using IncreaseOpacity_ZeroToMaxState = IncreaseOpacityState;

// Stretches a picture of one point over the whole screen.
class ScreenBlinkState : public EffectPackage {
  void onEnter() override;
};

// Squashes and stretches the view around its resting scale. It works on any node that has one.
class BounceState : public FSM::Package {
 protected:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  animationController& owner() const { return *animationOf(getOwner()); }

 private:
  void setShape(float width, float height);

  bool narrowing_ = true;
  Vec2 baseScale_;
};

class MoveToDirectionState : public EffectPackage {
 public:
  MoveToDirectionState(Vec2 velocity, float range) : velocity_(velocity), range_(range) {}

 private:
  void onEnter() override;
  void update(float dt) override;

  Vec2 velocity_;
  float range_;
  Vec2 start_;
};

// Flies to "targetPos".
class MoveToPositionState : public EffectPackage {
  void onEnter() override;
  void update(float dt) override;

  Vec2 start_;
  Vec2 target_;
};

class MoveDownState : public EffectPackage {
 public:
  explicit MoveDownState(float distance) : distance_(distance) {}

 private:
  void onEnter() override;
  void update(float dt) override;

  float distance_;
  float startY_ = 0;
};

// Lights up, then spins as it swells and shrinks away.
class TwinkleOfEndingState : public EffectPackage {
 public:
  explicit TwinkleOfEndingState(float growth) : growth_(growth) {}

 private:
  enum class Phase { kStart, kWaking, kAwake, kSwelling, kShrinking, kGone };

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  void begin(Phase phase);
  void spin(float dt);

  float growth_;
  Phase phase_ = Phase::kStart;
  float elapsed_ = 0;
};

// A pupil: it stays beside its parent's origin, on the hero's side.
class LookatState : public EffectState {
  void update(float dt) override;
};

// Sizes the flash to cover "target".
class TeleportDefaultState : public EffectPackage {
  void onEnter() override;
};

// Lies under "target", and shrinks as that one's view rises.
class ShadowDefaultState : public EffectPackage {
 protected:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  virtual float scaleUnder(const animationController& followed) const;

  RefPtr<Node> target_;

 private:
  void follow();

  const animationController* followed_ = nullptr;
};

// The same for what always hovers: it is sized by the target's width, and shrinks faster.
class ShadowDefaultState2 : public ShadowDefaultState {
  void onEnter() override;
  void onExit() override;
  float scaleUnder(const animationController& followed) const override;

  float baseScale_ = 1;
};

// Keeps to "offset" from "target" for as long as that is in the scene.
class FollowGeneratorState : public EffectState {
 protected:
  virtual void place(const Node& followed, Vec2 offset);

 private:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

  RefPtr<Node> followed_;
  Vec2 offset_;
};

// The same, changing sides when the target turns round, and sorting by depth.
class FollowGeneratorState_PositionAndScaleDir : public FollowGeneratorState {
  void place(const Node& followed, Vec2 offset) override;
};

}  // namespace zald::effectState
