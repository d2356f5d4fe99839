#pragma once

#include "enemies/monster_states.h"

// What boss fights are made of, beyond the pieces of the regular enemies.
namespace AI {

// A state of a boss, with the shot patterns. Shots are stopped by walls unless it says otherwise.
class BossPackage : public MonsterPackage {
 protected:
  // An even fan about the line to the target, from its left edge to its right.
  void fireFan(int projectile, Vec2 origin, int count, float spreadDegrees) const;
  // An even ring from the body's centre, starting upwards and running counter-clockwise.
  void fireRing(int projectile, int count) const;
  // Lands about where the target stands; without a target there is none.
  void lobAtTarget(int projectile) const;
  // The line to the target, a little off.
  Vec2 scatteredAim() const;
  void throwSummon(int projectile, Vec2 from, Vec2 direction, float distance = 0,
                   const Filter& filter = Filters::kSpecialShot) const;
};

using BossAction = FSM::Stepped<BossPackage>;
using TimedBossAction = Timed<BossAction>;

// A sleeping boss is woken by the sight of the hero or by a hit.
void wakeOnSightOrHit(FSM::State& sleep, int awake);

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
  // How the coin is tossed: getRandom_Bool(), heads being true, or getRandom_Int(0, 1), heads being 1. The
  // same draw falls opposite ways in the two, since getRandom_Bool() is true on a 0.
  enum class Coin { kBool, kZeroOrOne };
  // A coin decides between the two others.
  int takeUnlessRepeated(int choice, int onHeads, int onTails, Coin coin = Coin::kBool);

 private:
  int last_;
};

// So many rounds, with a wait before each and after the last. Only the first is heard.
class Salvo : public TimedBossAction {
 protected:
  Salvo(int rounds, float interval) : rounds_(rounds), interval_(interval) {}

  virtual void aim() = 0;
  virtual void fireRound(int round) = 0;
  int rounds() const { return rounds_; }

 private:
  Steps steps() override;

  int rounds_;
  float interval_;
};

// One shot after another, once round. Each sweep turns the other way, the first clockwise.
class RingSweep : public Salvo {
 protected:
  using Salvo::Salvo;

  void aim() override { isClockwise_ = !isClockwise_; }
  float clockwiseDegrees(int shot) const { return shot * ((isClockwise_ ? 360.f : -360.f) / rounds()); }

 private:
  bool isClockwise_ = false;
};

// Shots on alternate sides of the line to the target, closing in on it. The side carries over to the next
// fan.
class ConvergingFan : public Salvo {
 public:
  struct Tuning {
    int projectile;
    int count;
    float spreadDegrees;
    float muzzleDistance;
  };

  explicit ConvergingFan(const Tuning& tuning) : Salvo(tuning.count, kInterval), tuning_(tuning) {}

 protected:
  virtual Vec2 origin() const { return owner().getBodyAreaCenter(); }

 private:
  static constexpr float kInterval = 0.08f;

  void aim() override { aim_ = toTarget().normalized() * tuning_.muzzleDistance; }
  void fireRound(int shot) override;

  Tuning tuning_;
  Vec2 aim_;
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
