#pragma once

#include "bosses/boss_states.h"

// What the two stages of the last boss have in common.
namespace AI::Actor::Meditators {

// Casts the shadow and takes a target, and leaves once there is one and a child has set "isDone".
class SleepAndWakeupGesturePhase : public MonsterPackage {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onEvent(const FSM::Event& event) override;
};

// Plays the waking, unless that is over, and then sets "isDone".
class WakingState : public MonsterPackage {
 public:
  void onEnter() override;
  void onExit() override;
};

// Leaves in its first update, by the transition that it chooses for the distance to the target.
class PatternIndicator : public MonsterPackage {
 public:
  void update(float dt) override;

 protected:
  virtual int choose(float distance) = 0;
  bool isFar(float distance) const { return distance > 0.8f * attackDistance(); }
  // The usual choice seven times in ten, and never the same twice running.
  int chooseFromAfar(int usual, int other);

  AttackChooser chooser_;
};

// Drifts after the target, facing it, at a tenth of its speed.
class RestState : public SequencePhase {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
};

// However an attack ends, it leaves the boss at its base speed, with no animation and no charge.
class Attack : public BossAction {
 public:
  void onExit() override;

 protected:
  zald::EffectHandle charge_;
};

// An attack that is cast almost on the spot.
class Spell : public Attack {
 public:
  enum class Stance {
    // Creeps after the target and keeps facing it.
    kCreeping,
    // Turns to the target once, and brakes.
    kStill,
  };

  explicit Spell(Stance stance);

  void onEnter() override;
  void update(float dt) override;

 protected:
  // Spikes rise under the target, the first at once.
  Steps strikeTarget(int projectile, int count, float interval);

 private:
  Stance stance_;
};

}  // namespace AI::Actor::Meditators
