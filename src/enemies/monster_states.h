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

// A state of a monster, with the usual chores. Those that concern the target are safe without one.
class MonsterPackage : public FSM::PackageOf<Monster> {
 protected:
  // For states that no NPC has.
  Enemy& enemy() const { return static_cast<Enemy&>(owner()); }

  // "attackTarget", or null.
  Node* target() const { return blackboard()[Key::kAttackTarget].getNodeValue(); }
  void setTarget(Node* node) const { blackboard().set(Key::kAttackTarget, node); }
  bool isTargetInScene() const { return target() && target()->isRunning(); }
  // From node to node, or from body centre to body centre. With no target these are zero...
  Vec2 toTarget() const;
  Vec2 toTargetCenter() const;
  // ...and these infinite.
  float distanceToTarget() const;
  float distanceToTargetCenter() const;
  float attackDistance() const { return owner().stat->distanceForAttack; }

  // Turns the whole node, or only its view.
  void faceTarget() const;
  void faceViewToTarget() const;
  // As a share of the base speed.
  void setSpeedRate(float rate) const { owner().moveSpeed = owner().baseMoveSpeed * rate; }

  // Fires as the owner. Null when the projectile is unknown.
  Bullet* fire(Shot shot) const;
  // Hangs an effect on the owner, in front of its view. Null when the effect is unknown.
  zald::Effect* attachEffect(EffectId id, Vec2 offset) const;
  // Lays the shadow of a hovering owner on the floor.
  void castShadow() const;
};

using SteppedPackage = FSM::Stepped<MonsterPackage>;

// Give a package one of the usual start children.
template <class P>
P* braking(P* package, float gain = kBrakeGain) {
  return FSM::withChild(package, new Player::SlowDownAndStopPackage(gain));
}

template <class P>
P* chasing(P* package) {
  return FSM::withChild(package, new CommonPackage::followWithAStar);
}

// Adds the usual end of a monster with "customDead" as the next child of `parent`.
FSM::State* addDying(FSM::Package& parent, const ActorState::Vibration& vibration = {});
inline constexpr ActorState::Vibration kQuickDeath{
    .duration = 0.5f, .explosionInterval = 0.1f, .soundInterval = 0.2f};

// Takes the target from TARGET_FOUND; the creator adds the transitions that wake it. A TARGET_FOUND that
// names nobody goes unheard.
class SleepState : public MonsterPackage {
 public:
  struct Options {
    ani::eIdx loop = ani::kIdle;
    // Whoever strikes, it is the hero that gets the blame.
    bool hitTargetsHero = false;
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
TargetPhase* addSleepAndBattle(FSM::Package& parent, SleepState* sleep);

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

// Runs from the target, up to a quarter turn off the straight line, until a transition ends it.
class FleeState : public MonsterPackage {
 public:
  FleeState(float speedRate, float gain) : speedRate_(speedRate), gain_(gain) {}

  void onEnter() override;
  void update(float dt) override;

 private:
  float speedRate_;
  float gain_;
  Vec2 velocity_;
};

}  // namespace AI
