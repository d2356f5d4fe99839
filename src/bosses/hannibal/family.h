#pragma once

#include <array>

#include "bosses/boss_states.h"

// What the three hannibals have in common. The first and the king announce each attack with an indicator, an
// effect that hangs on their view.
namespace AI::Hannibals {

struct Fan {
  int count;
  float spreadDegrees;
};
using Volleys = std::array<Fan, 3>;

void stopIfPlaying(zald::animationController* player, ani::eIdx id);

// A state that plays the indicator's animations. Without an indicator each is over at once.
template <class Base>
class Indicating : public Base {
 public:
  using Base::Base;

 protected:
  zald::Effect* indicator() const {
    return static_cast<zald::Effect*>(this->owner().getView()->getChildByTag(gameNodeTag::EFFECT));
  }
  void indicate(ani::eIdx id) const {
    if (indicator()) indicator()->runAniOnce(id);
  }
  bool isIndicating(ani::eIdx id) const { return indicator() && indicator()->isRunAni(id); }
  FSM::Wait indication(ani::eIdx id) const {
    return indicator() ? animation(*indicator(), id) : nextUpdate();
  }
};

// Gives the boss its indicator and its shadow.
class LivePhase : public Indicating<MonsterPackage> {
 public:
  LivePhase(EffectId indicator, Vec2 position) : indicatorId_(indicator), position_(position) {}

  void onEnter() override;

 private:
  EffectId indicatorId_;
  Vec2 position_;
};

// A hit tells it whom to attack, whether or not it wakes the boss.
class sleepState : public SleepState {
 public:
  sleepState() : SleepState({.hitTargetsHero = true, .emptyFind = EmptyFind::kClearsTarget}) {}
};

// Holds the states of one attack, and puts the indicator to rest after them.
class attackPhase : public Indicating<SequencePhase> {
 public:
  void onExit() override;
};

// However it is left, the boss can be seen and hit again.
class TeleportAttackPhase : public attackPhase {
 public:
  void onExit() override;
};

// Fires at a steady pace for as long as an animation of the indicator lasts, and then all that is left at
// once.
class PacedAttack : public Indicating<TimedBossAction> {
 public:
  PacedAttack(ani::eIdx signal, int rounds, float interval)
      : signal_(signal), rounds_(rounds), interval_(interval) {}

  void onExit() override;

 protected:
  virtual void aim() {}
  virtual void fireRound(int round) = 0;
  virtual void fireLateRound(int round) { fireRound(round); }

 private:
  Steps steps() override;

  ani::eIdx signal_;
  int rounds_;
  float interval_;
};

// After an attack: a closing gesture, and a rest in which the hero has his turn.
class RestState : public Indicating<BossAction> {
 public:
  struct Tuning {
    ani::eIdx gesture;
    ani::eIdx loop;
    float seconds;
  };

  explicit RestState(const Tuning& tuning) : tuning_(tuning) {}

  void onEnter() override;
  void onExit() override;

 private:
  Steps steps() override;

  Tuning tuning_;
};

class Pause : public TimedBossAction {
 public:
  explicit Pause(float seconds) : seconds_(seconds) {}

 private:
  Steps steps() override { co_await atLeast(seconds_); }

  float seconds_;
};

}  // namespace AI::Hannibals
