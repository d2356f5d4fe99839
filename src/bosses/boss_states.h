#pragma once

#include "enemies/monster_states.h"

// What boss fights are made of, beyond the pieces of the regular enemies.
namespace AI {

// Counter-clockwise.
Vec2 turned(Vec2 vector, float degrees);

// A state of a boss, with the shot patterns. Shots are stopped by walls unless it says otherwise.
class BossPackage : public MonsterPackage {
 protected:
  // One shot that starts `offset` from the origin and flies on that way.
  void fireOutwards(int projectile, Vec2 origin, Vec2 offset) const;
  // An even fan about the line to the target, from its left edge to its right.
  void fireFan(int projectile, Vec2 origin, int count, float spreadDegrees) const;
  // An even ring from the body's centre, starting upwards and running counter-clockwise.
  void fireRing(int projectile, int count) const;
  // These two pass walls. The lob lands about where the target stands; without a target there is none.
  void strikeAt(int projectile, Vec2 position) const;
  void lobAtTarget(int projectile) const;
  // The line to the target, a little off.
  Vec2 scatteredAim() const;
  void throwSummon(int projectile, Vec2 from, Vec2 direction, float distance = 0,
                   const Filter& filter = Filters::kSpecialShot) const;
};

using BossAction = FSM::Stepped<BossPackage>;

// The same for an action that starts with a wait, which thus counts the first update too.
class TimedBossAction : public BossAction {
  bool startsOnEnter() const override { return true; }
};

// Holds the first phase of a fight, and leaves after the hit that takes the boss down to a share of its
// hit points.
class RageGate : public MonsterPackage {
 public:
  explicit RageGate(float share = 0.4f) : share_(share) {}

  void onEnter() override;
  void update(float dt) override;
  void onEvent(const FSM::Event& event) override;

 protected:
  bool isEnraged_ = false;

 private:
  float share_;
};

// Remembers the last choice of attack, so that the next can differ. Each call gives, and keeps, the choice.
class AttackChooser {
 public:
  explicit AttackChooser(int last = -1) : last_(last) {}

  int last() const { return last_; }
  int take(int choice) { return last_ = choice; }
  int takeUnlessRepeated(int choice, int instead) { return take(choice == last_ ? instead : choice); }
  // A coin decides between the two others; heads is getRandom_Bool()'s true.
  int takeUnlessRepeated(int choice, int onHeads, int onTails);

 private:
  int last_;
};

// Shots on alternate sides of the line to the target, closing in on it. The side carries over to the next
// fan.
class ConvergingFan : public TimedBossAction {
 public:
  struct Tuning {
    int projectile;
    int count;
    float spreadDegrees;
    float muzzleDistance;
  };

  explicit ConvergingFan(const Tuning& tuning) : tuning_(tuning) {}

 protected:
  virtual Vec2 origin() const { return owner().getBodyAreaCenter(); }

 private:
  Steps steps() override;

  Tuning tuning_;
  bool isClockwiseNext_ = true;
};

// Says its lines in a speech bubble, one animation of the bubble each, and leaves. A hit cuts it short, and
// it plays only once.
class Greeting : public BossAction {
 public:
  Greeting(EffectId bubble, Vec2 position, std::vector<ani::eIdx> lines)
      : bubbleId_(bubble), position_(position), lines_(std::move(lines)) {}

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;
  void onEvent(const FSM::Event& event) override;

 private:
  Steps steps() override;

  EffectId bubbleId_;
  Vec2 position_;
  std::vector<ani::eIdx> lines_;
  RefPtr<zald::Effect> bubble_;
  bool isDone_ = false;
};

}  // namespace AI
