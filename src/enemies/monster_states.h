#pragma once

#include "behaviour/chase.h"
#include "behaviour/common_packages.h"
#include "behaviour/reaction_states.h"
#include "enemies/enemy.h"
#include "enemies/facing.h"
#include "framework/effect.h"
#include "framework/sound.h"
#include "framework/steps.h"
#include "player/bullets/bullet.h"

// What the behaviours of enemies, NPCs and bosses are made of.
namespace AI {

namespace ani = zald::ani;
using FSM::animation, FSM::atLeast, FSM::moreThan, FSM::nextUpdate, FSM::Steps, FSM::until;

// Counter-clockwise.
Vec2 turned(Vec2 vector, float degrees);
// The same with degrees that convert by this pi. Several kinds take pi as 3.141592, the dead eye as 3.14159.
Vec2 turned(Vec2 vector, float degrees, float pi);
inline constexpr float kShortPi = 3.141592f;
inline constexpr float kShorterPi = 3.14159f;

// A state of a monster, with the usual chores. Those that concern the target are safe without one.
class MonsterPackage : public FSM::PackageOf<Monster> {
 protected:
  // For states that no NPC has.
  Enemy& enemy() const { return static_cast<Enemy&>(owner()); }

  // "attackTarget", or null.
  Node* target() const { return blackboard()[Key::kAttackTarget].getNodeValue(); }
  void setTarget(Node* node) const { blackboard().set(Key::kAttackTarget, node); }
  // Takes the target that a TARGET_FOUND names...
  void noticeTarget(const FSM::Event& event) const;
  // ...or nobody, when it names nobody...
  void takeTarget(const FSM::Event& event) const;
  // ...or the hero after a hit, whoever struck it.
  void blameHero(const FSM::Event& event) const;
  bool isTargetInScene() const { return target() && target()->isRunning(); }
  // From node to node, from body centre to body centre, or from the body's centre to the target's feet. With
  // no target these are zero...
  Vec2 toTarget() const;
  Vec2 toTargetCenter() const;
  Vec2 toTargetFromBody() const;
  // ...and these infinite.
  float distanceToTarget() const;
  float distanceToTargetCenter() const;
  float distanceToTargetFromBody() const;
  float attackDistance() const { return owner().stat->distanceForAttack; }

  void faceTarget() const;
  // As a share of the base speed.
  void setSpeedRate(float rate) const { owner().moveSpeed = owner().baseMoveSpeed * rate; }

  // Fires as the owner. Null when the projectile is unknown.
  Bullet* fire(Shot shot) const;
  // One shot that starts `offset` from the origin and flies on that way, until a wall stops it.
  void fireOutwards(int projectile, Vec2 origin, Vec2 offset) const;
  // These two pass walls. The strike stays where it is put; the lob lands so far from the owner.
  Bullet* strikeAt(int projectile, Vec2 position) const;
  void lob(int projectile, Vec2 direction, float distance) const;
  // Hangs an effect on the owner, in front of its view. Null when the effect is unknown.
  zald::Effect* attachEffect(EffectId id, Vec2 offset) const;
  // Lays the shadow of a hovering owner on the floor.
  void castShadow() const;
};

using SteppedPackage = FSM::Stepped<MonsterPackage>;

// For steps that start with a wait, which thus counts the first update too.
template <class Base>
class Timed : public Base {
  bool startsOnEnter() const override { return true; }
};
using TimedPackage = Timed<SteppedPackage>;

// Give a package one of the usual start children.
template <class P>
P* braking(P* package, float gain = kBrakeGain) {
  return FSM::withChild(package, new Player::SlowDownAndStopPackage(gain));
}

template <class P>
P* chasing(P* package) {
  return FSM::withChild(package, new CommonPackage::followWithAStar);
}

// Adds states that follow one another, the first as the start. The last one leaves the package.
template <class P>
P* inSequence(P* package, const std::vector<FSM::State*>& states) {
  for (FSM::State* state : states) {
    package->addState(state, state == states.front());
    state->addNormalTransition(state == states.back() ? FSM::kLeave : state->index() + 1);
  }
  return package;
}

// Goes back to an earlier sibling until it has been passed so many times, and then on by the transition
// that is added next.
FSM::State* repeatFrom(int sibling, int times);

// Adds the usual end of a monster with "customDead" as the next child of `parent`.
FSM::State* addDying(FSM::Package& parent, const ActorState::Vibration& vibration = {});
inline constexpr ActorState::Vibration kQuickDeath{
    .duration = 0.5f, .explosionInterval = 0.1f, .soundInterval = 0.2f};

// What a TARGET_FOUND that names nobody does to a sleeper: nothing, or wake it with the target it had, or
// wake it with none.
enum class EmptyFind { kUnheard, kKeepsTarget, kClearsTarget };

// Takes the target from TARGET_FOUND; the creator adds the transitions that wake it.
class SleepState : public MonsterPackage {
 public:
  struct Options {
    ani::eIdx loop = ani::kIdle;
    bool playsOnce = false;
    // Leaves the loop be when another engine already plays it.
    bool keepsLoopRunning = false;
    // Whoever strikes, it is the hero that gets the blame.
    bool hitTargetsHero = false;
    EmptyFind emptyFind = EmptyFind::kUnheard;
  };

  SleepState() = default;
  explicit SleepState(const Options& options) : options_(options) {}

  void onEnter() override;
  void onEvent(const FSM::Event& event) override;

 private:
  Options options_;
};

// Goes on while the target is in the scene, and then leaves, usually to sleep.
class TargetPhase : public MonsterPackage {
 public:
  void update(float dt) override;
};

// Starts `parent` with `sleep`, which the sight of the hero ends, and gives the phase that follows until he
// is gone again. The caller fills that phase.
TargetPhase* addSleepAndBattle(FSM::Package& parent, SleepState* sleep, TargetPhase* battle);
inline TargetPhase* addSleepAndBattle(FSM::Package& parent, SleepState* sleep) {
  return addSleepAndBattle(parent, sleep, new TargetPhase);
}

// Leaves once its last child has.
class SequencePhase : public MonsterPackage {
 public:
  void update(float dt) override;
};

// Chases until the target is at the attack distance or nearer, and stops there.
class ApproachState : public MonsterPackage {
 public:
  explicit ApproachState(ani::eIdx loop = ani::kMove) : loop_(loop) { chasing(this); }

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 protected:
  virtual bool isInRange() const { return distanceToTarget() <= attackDistance(); }

 private:
  ani::eIdx loop_;
};

// A light knock-back from a standstill.
class ShoveState : public ActorState::KnockbackState {
 public:
  ShoveState() : KnockbackState(kSpeed) {}

  void onEnter() override;

 private:
  static constexpr float kSpeed = 200;
};

// Runs from the target, up to a quarter turn off the straight line, until a transition ends it.
class FleeState : public MonsterPackage {
 public:
  // `pi` converts the degrees of the swerve.
  FleeState(float speedRate, float gain, float pi) : speedRate_(speedRate), gain_(gain), pi_(pi) {}

  void onEnter() override;
  void update(float dt) override;

 private:
  float speedRate_;
  float gain_;
  float pi_;
  Vec2 velocity_;
};

}  // namespace AI
