/*
 * Builds the three attack phases of the king out of small states that run one after another. The
 * ground and pincer attacks share one shape: a wind-up with its signal on the indicator, the paced
 * attack itself and a rest, which castingPhase puts together. The teleport phase is a longer chain
 * that loops over a move and a single aimed shot, then moves once more, fires its fans and rests
 * if a rest time was given. Manner brings the poses and waits, and the attack structs bring the
 * counts and projectiles, so the same states serve a calm king and a raging one.
 */
#include "bosses/hannibal/king_attacks.h"

#include "enemies/teleport.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::NS_HANNIBAL_KING {
namespace {

using namespace Hannibals;
using common::ZaldMath;

// Starts with the indicator at rest, and leaves no signal half played.
class SignallingState : public Indicating<BossAction> {
 protected:
  explicit SignallingState(ani::eIdx signal) : signal_(signal) {}

  void onEnter() override {
    indicate(ani::kSleep);
    BossAction::onEnter();
  }

  // The signal may still be playing when the state is cut short, so it is stopped here and not at
  // the end of the steps.
  void onExit() override {
    BossAction::onExit();
    stopIfPlaying(indicator(), signal_);
  }

  const ani::eIdx signal_;
};

// The wind-up of the rings and of the pincer.
class Attack_Ready_State : public SignallingState {
 public:
  Attack_Ready_State(const Gestures& gestures, ani::eIdx signal, float wait)
      : SignallingState(signal), gestures_(gestures), wait_(wait) {}

 private:
  // The ready pose plays through before the hold pose starts to repeat, and the signal comes only
  // after that. The wait follows the signal, so wait_ is the time the hero has left once he has
  // been warned.
  Steps steps() override {
    faceTarget();
    co_await nextUpdate();
    co_await animation(owner(), gestures_.ready);
    owner().runAniRepeat(gestures_.hold);
    co_await nextUpdate();
    co_await indication(signal_);
    co_await moreThan(wait_).fromThisUpdate();
    co_await nextUpdate();
  }

  // Only the ready pose is stopped. The hold pose repeats on into the attack that follows.
  void onExit() override {
    SignallingState::onExit();
    stopIfPlaying(&owner(), gestures_.ready);
  }

  Gestures gestures_;
  float wait_;
};

using GroundAttack_Ready_State = Attack_Ready_State;
using NormalAttack_Ready_State = Attack_Ready_State;

class GroundAttack_State : public PacedAttack {
 public:
  explicit GroundAttack_State(const GroundAttack& attack)
      : PacedAttack(ani::kSkill1, attack.rings, 0.1f), pillars_(attack.pillarsPerRing) {}

 private:
  static constexpr float kRingSpacing = 32;
  static constexpr float kTwistDegrees = 10;

  // The first pillar's direction is kept from cast to cast and turned by at least 10 degrees, so
  // no two casts in a row start on the same line. The flag flips before the rings are fired: it
  // begins as true, so the first cast twists by +10 degrees and the second by -10.
  void aim() override {
    firstPillar_ = turned(firstPillar_, ZaldMath::getRandom_Float(10, 360));
    isClockwise_ = !isClockwise_;
  }

  // Ring 0 lies 32 from the centre of his body and ring 1 lies 64. With 6 pillars they stand 60
  // degrees apart. With none the loop does not run, so the division by pillars_ is never reached.
  void fireRound(int ring) override {
    for (int pillar = 0; pillar < pillars_; ++pillar) {
      const Vec2 offset = turned(firstPillar_, pillar * (360.f / pillars_)) * (kRingSpacing * (ring + 1));
      strikeAt(Projectile::kFirePillar, owner().getBodyAreaCenter() + offset);
    }
    // Turned after the ring is laid, so the change shows in the next one: if a pillar of this ring
    // stands at 60 degrees, its counterpart in the next stands at 70 or 50.
    firstPillar_ = turned(firstPillar_, isClockwise_ ? -kTwistDegrees : kTwistDegrees);
    if (ring == 1) playFX(Sound::fx_EnemyFire_02);
  }

  // The rings that come all at once leave a gap.
  void fireLateRound(int ring) override { fireRound(ring + 1); }

  int pillars_;
  Vec2 firstPillar_{0, 1};
  bool isClockwise_ = true;
};

// The first pair forms beyond the hero, and the others ever nearer to the king.
class NormalAttack_State : public PacedAttack {
 public:
  // The pace is derived from the number of pairs, so more pairs come faster and do not make the
  // attack longer: 8 pairs give 0.1 seconds, 4 give 0.2. The count must not be zero.
  explicit NormalAttack_State(const PincerAttack& attack)
      : PacedAttack(ani::kSkill3, attack.pairs, kSeconds / attack.pairs), attack_(attack) {}

 private:
  static constexpr float kSeconds = 0.8f;
  static constexpr float kRadius = 120;

  // The circle is fixed here, round the place where the hero stands now, and does not follow him
  // afterwards. farSide_ points from the king through that place, so 0 degrees is behind the hero
  // and 180 degrees is on the king's side.
  void aim() override {
    center_ = owner().getPosition() + toTarget();
    farSide_ = (center_ - owner().getBodyAreaCenter()).normalized() * kRadius;
  }

  // With 8 pairs a step is 180 / 12 = 15 degrees, so pair 0 forms 30 degrees to either side of the
  // far point, and pair 1 at 45.
  void fireRound(int pair) override {
    // Two steps are left open at either end of each half circle.
    const float degrees = (pair + 2) * (180.f / (attack_.pairs + 4));
    shot(-degrees);
    shot(degrees);
    if (pair == 0) playFX(Sound::fx_EnemyFire_02);
  }

  // The start lies on the fixed circle, but the direction is taken from where the hero is at this
  // moment, so later pairs still turn towards him if he runs. If he is gone, the shot is left out.
  void shot(float degrees) const {
    if (!target()) return;
    const Vec2 start = center_ + turned(farSide_, degrees);
    fire({.projectile = attack_.projectile, .position = start, .direction = target()->getPosition() - start});
  }

  PincerAttack attack_;
  Vec2 center_;
  Vec2 farSide_;
};

using Attack_End_State = RestState;

class TeleportMove_Ready_State : public SignallingState {
 public:
  explicit TeleportMove_Ready_State(const Manner& manner)
      : SignallingState(ani::kSkill2Ready), manner_(manner) {}

 private:
  // The wait is used twice, before the signal and after it. He vanishes at the very end, so the
  // move that follows begins with him already unseen.
  Steps steps() override {
    faceTarget();
    owner().keepAniRepeating(manner_.idle);
    co_await moreThan(manner_.readyWait);
    co_await indication(signal_);
    co_await moreThan(manner_.readyWait).fromThisUpdate();
    vanish(owner());
  }

  Manner manner_;
};

class TeleportMove_State : public BossAction {
 public:
  explicit TeleportMove_State(ani::eIdx idle) : idle_(idle) {}

 private:
  static constexpr float kSecondsUnseen = 0.3f;

  void onEnter() override {
    owner().keepAniRepeating(idle_);
    BossAction::onEnter();
  }

  Steps steps() override {
    // Needed for the repeats: after an aimed shot the chain comes back here while he is still in
    // view.
    vanish(owner());
    co_await moreThan(kSecondsUnseen);
    co_await nextUpdate();
    faceTarget();
    reappear(owner());
    placeAt(owner(), getNewPosition());
    co_await nextUpdate();
  }

  // Two cells from the hero, or else three, and not where he last landed.
  Vec2 getNewPosition() {
    // With nobody to appear beside, he comes back where he was.
    if (!target()) return owner().getPosition();
    std::vector<GridCell> cells = freeCellsAround(target()->getPosition(), 2);
    if (cells.empty()) cells = freeCellsAround(target()->getPosition(), 3);
    if (cells.empty()) return owner().getBodyAreaCenter();

    const size_t drawn = ZaldMath::getRandom_Int(0, static_cast<int>(cells.size()) - 1);
    // If the draw hits the last landing, the next cell is taken, wrapping at the end: of 5 cells,
    // index 4 gives way to index 0. If there is just one cell, the remainder leads back to it and
    // he lands there again.
    lastLanding_ = cells[cells[drawn] == lastLanding_ ? (drawn + 1) % cells.size() : drawn];
    return Play::getPlayZone()->gridIdxToPosition(lastLanding_);
  }

  ani::eIdx idle_;
  // Begins outside the grid, so the first draw stands. The two move states of the teleport phase
  // each remember their own landing.
  GridCell lastLanding_{-1, -1};
};

class TeleportAttack_1_State : public MonsterPackage {
 public:
  explicit TeleportAttack_1_State(int projectile) : projectile_(projectile) {}

 private:
  // The whole state lasts one update: it fires and leaves at once. Without a target the sound
  // still plays and the chain still goes on.
  void update(float) override {
    // A point lower than he is, so that it is drawn in front of him.
    if (target()) {
      fire({.projectile = projectile_,
            .position = owner().getBodyAreaCenter() + Vec2{0, -1},
            .direction = toTargetFromBody()});
    }
    playFX(Sound::fx_EnemyFire_01);
    onTransition();
  }

  int projectile_;
};

class TeleportAttack_2_State : public Indicating<TimedBossAction> {
 public:
  explicit TeleportAttack_2_State(const TeleportAttack& attack) : attack_(attack) {}

 private:
  static constexpr float kInterval = 0.4f;

  Steps steps() override {
    co_await moreThan(attack_.fanDelay);
    co_await nextUpdate();
    if (indicator()) indicator()->runAniRepeat(ani::kSkill2);
    co_await nextUpdate();
    for (const Fan& fan : attack_.volleys) {
      // The wait stands between fans, not before the first. The comparison is by address, so the
      // loop has to go over references to the elements and not copies.
      if (&fan != &attack_.volleys.front()) co_await moreThan(kInterval);
      fireFan(attack_.fanProjectile, owner().getHitAreaCenter(), fan.count, fan.spreadDegrees);
      playFX(Sound::fx_EnemyFire_02);
    }
    co_await nextUpdate();
  }

  // The indicator's animation was set to repeat, so it is put to rest here, also when the state is
  // left between two fans.
  void onExit() override {
    TimedBossAction::onExit();
    indicate(ani::kSleep);
  }

  TeleportAttack attack_;
};

FSM::State* castingPhase(const Manner& manner, FSM::State* ready, ani::eIdx end, FSM::State* attack) {
  return inSequence(new attackPhase,
                    {ready, attack, new Attack_End_State({end, manner.idle, manner.restTime})});
}

}  // namespace

FSM::State* groundPhase(const Manner& manner, const GroundAttack& attack) {
  return castingPhase(manner,
                      new GroundAttack_Ready_State(manner.ground, ani::kSkill1Ready, manner.readyWait),
                      manner.ground.end, new GroundAttack_State(attack));
}

FSM::State* pincerPhase(const Manner& manner, const PincerAttack& attack) {
  return castingPhase(manner,
                      new NormalAttack_Ready_State(manner.pincer, ani::kSkill3Ready, manner.readyWait),
                      manner.pincer.end, new NormalAttack_State(attack));
}

FSM::State* teleportPhase(const Manner& manner, const TeleportAttack& attack) {
  // These are positions in the chain below. repeatFrom jumps back to position 1, the first move,
  // so a state put in before that one means changing the enum too.
  enum Child { kReady, kMove };

  std::vector<FSM::State*> chain{new TeleportMove_Ready_State(manner),
                                 new TeleportMove_State(manner.idle),
                                 new TeleportAttack_1_State(attack.aimedProjectile),
                                 repeatFrom(kMove, attack.aimedShots),
                                 new TeleportMove_State(manner.idle),
                                 new TeleportAttack_2_State(attack)};
  // Without a rest time the phase ends with the last fan.
  if (attack.restTime) chain.push_back(new Pause(*attack.restTime));
  return inSequence(new TeleportAttackPhase, chain);
}

}  // namespace AI::NS_HANNIBAL_KING
