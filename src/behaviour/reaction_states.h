#pragma once

#include "framework/actor.h"
#include "framework/interval.h"

// How nodes take hits and die. Each state leaves through its first normal transition.
namespace AI::ActorState {

// A short shove away from an attacker, and the braking after it.
class Push {
 public:
  // Without an attacker the push has the velocity that it last had.
  void start(const Node& pushed, const Node* attacker, float speed);
  // Gives the time since the start.
  float advance(float dt);
  void apply(zald::B2Base& pushed, float dt) const { pushed.steer(velocity_, kMoverGain, dt); }

 private:
  float elapsed_ = 0;
  Vec2 velocity_;
};

inline constexpr float kKnockbackSpeed = 300;

// Pushes the owner away from the attacker that it is entered with, and from each that hits it meanwhile.
class KnockbackState : public FSM::StateOf<zaldB2Node> {
 public:
  explicit KnockbackState(float speed = kKnockbackSpeed) : speed_(speed) {}

  void onEnter() override { reset(value1()); }
  void update(float dt) override;
  void onEvent(const FSM::Event& event) override;

 private:
  void reset(const zald::ValuePtr& attacker);

  float speed_;
  Push push_;
};

// The same for as long as the "damaged" animation plays.
class AniWithKnockbackWithState : public FSM::StateOf<zald::Actor> {
 public:
  explicit AniWithKnockbackWithState(float speed = kKnockbackSpeed) : speed_(speed) {}

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  void onEvent(const FSM::Event& event) override;

 protected:
  virtual void reset(const zald::ValuePtr& attacker);
  virtual void finish() { onTransition(); }

 private:
  void aniEnd() { animationEnded_ = true; }

  float speed_;
  Push push_;
  bool animationEnded_ = false;
};

// The same for only so many hits of one stay, so that the owner cannot be held down.
class AniWithKnockbackState_ReactionLimit : public AniWithKnockbackWithState {
 public:
  explicit AniWithKnockbackState_ReactionLimit(int limit = 1) : limit_(limit) {}

  void onEnter() override;

 private:
  void reset(const zald::ValuePtr& attacker) override;

  int limit_;
  int count_ = 0;
};

struct Vibration {
  float duration = 2;
  float explosionInterval = 0.05f;
  float soundInterval = 0.1f;
};

// Shakes the view in a shower of explosions.
class VibrationAndExplosionState : public FSM::PackageOf<zald::Actor> {
 public:
  explicit VibrationAndExplosionState(const Vibration& vibration = {});

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 protected:
  virtual void finish() { onTransition(); }

 private:
  void scatterExplosion();

  float duration_;
  float elapsed_ = 0;
  Interval shake_{0.03f};
  Interval explosion_;
  Interval sound_;
  bool shakesLeft_ = false;
};

// The dying states are for enemies. Each ends with the explosion, the loot, the removal and the room's count.

class DyingWithVibrationAndExplosionState : public VibrationAndExplosionState {
 public:
  using VibrationAndExplosionState::VibrationAndExplosionState;

  void onExit() override { Package::onExit(); }

 private:
  void finish() override;
};

class DyingWithAniAndKnockbackState : public AniWithKnockbackWithState {
 public:
  DyingWithAniAndKnockbackState() : AniWithKnockbackWithState(kKnockbackSpeed / 2) {}

  void onEvent(const FSM::Event& event) override { State::onEvent(event); }

 private:
  void finish() override;
};

class DyingWithAnimationState : public FSM::PackageOf<zald::Actor> {
 public:
  void onEnter() override;
  void onExit() override;

 private:
  void aniEnd();
};

// Dies at once.
class DyingState : public FSM::PackageOf<zald::Actor> {
 public:
  void update(float dt) override;
};

}  // namespace AI::ActorState

namespace AI::Actor {

// The white flash of a hit, which every enemy and NPC has.
class attackedBlink : public FSM::Engine {
 public:
  static FSM::EnginePtr create(zald::Actor& owner) { return std::make_unique<attackedBlink>(owner); }
  explicit attackedBlink(zald::Actor& owner);
};

// A knock-back for kinds that have none of their own.
class damagedKnockback : public FSM::Engine {
 public:
  static FSM::EnginePtr create(zaldB2Node& owner) { return std::make_unique<damagedKnockback>(owner); }
  explicit damagedKnockback(zaldB2Node& owner);
};

}  // namespace AI::Actor
