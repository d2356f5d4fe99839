/*
 * Scripts the three spells of the first stage as coroutines. Each plays a preparing animation,
 * releases its shots at timed intervals and closes with an ending animation. The charge effect is
 * held in a member and not in the coroutine, so that Attack::onExit() can end it when a spell is
 * cut short.
 */
#include "bosses/meditator/meditator_attacks.h"

#include "framework/random.h"

namespace AI::Actor::NS_Meditator {
namespace {

class Attack1_ActionState : public Meditators::Attack {
 public:
  explicit Attack1_ActionState(const meditator::Volleys& tuning) : tuning_(tuning) { chasing(this); }

  void onEnter() override {
    // Every shot flips the side as well. Both tunings fire an even number of shots, 12 or 24, so a
    // complete attack ends on the side it began with, and this flip makes the next one begin on
    // the other.
    isClockwiseNext_ = !isClockwiseNext_;
    spread_ = 0;
    Attack::onEnter();
  }

 private:
  static constexpr Vec2 kGem{-3, 20};
  static constexpr float kSpreadPerShot = common::ZaldMath::getRadian_withRate(0.007f);

  Steps steps() override {
    co_await windUp();
    for (int volley = 0; volley < tuning_.volleyCount; ++volley) {
      if (volley > 0) {
        // The pause lies between volleys only; after the last one the half second below takes its
        // place.
        co_await moreThan(tuning_.volleyPause);
        co_await nextUpdate();
      }
      co_await fireVolley();
    }
    co_await moreThan(0.5f);
    charge_.end();
    co_await nextUpdate();
    co_await animation(owner(), ani::kSkill1End);
  }

  Steps windUp() {
    // The boss closes in at 0.45 of his speed while the gem charges and slows to 0.2 before
    // firing. Nothing here restores the speed, as Attack::onExit() does that.
    setSpeedRate(0.45f);
    co_await animation(owner(), ani::kSkill1Ready);
    // The charge sits on the gem by being the boss's child; it follows no node of its own.
    constexpr int kInFront = 10;
    zald::Effect* charge = zald::Effect::create(kGem, EffectId::kGemCharge);
    if (charge) owner().addChild(charge, kInFront);
    charge_.hold(charge);
    loopCharge(ani::kIdle);
    owner().runAniRepeat(ani::kSkill1Idle);
    co_await moreThan(2);
    co_await nextUpdate();
    owner().stopAni();
    setSpeedRate(0.2f);
    co_await moreThan(0.5f);
    loopCharge(ani::kAttack);
    co_await nextUpdate();
    co_await animation(owner(), ani::kSkill1);
  }

  Steps fireVolley() {
    // The aim is taken once per volley, so its shots fan out around one line even if the hero
    // moves.
    const Vec2 aim = toTargetCenter();
    co_await nextUpdate();
    playFX(Sound::fx_EnemyFire_02);
    for (int shot = 0; shot < tuning_.shotsPerVolley; ++shot) {
      if (shot > 0) co_await atLeast(tuning_.shotInterval);
      if (target()) {
        fire({.projectile = tuning_.projectileIdx,
              .position = owner().getBodyAreaCenter(),
              .direction = aim.rotated(isClockwiseNext_ ? -spread_ : spread_)});
      }
      isClockwiseNext_ = !isClockwiseNext_;
      // The spread is reset on entry and not between volleys. With 4 shots a volley, the first
      // uses 0 to 3 steps and the second 4 to 7, on alternating sides, so a later volley leaves a
      // wider gap in the middle. A shot skipped for want of a target widens it too.
      spread_ += kSpreadPerShot;
    }
  }

  void loopCharge(ani::eIdx id) const {
    // The handle is empty if the effect could not be created, and the attack then goes on without
    // a visible charge.
    if (charge_) charge_.get()->runAniRepeat(id);
  }

  meditator::Volleys tuning_;
  bool isClockwiseNext_ = true;
  float spread_ = 0;
};

}  // namespace

Attack1Phase::Attack1Phase(const meditator::Volleys& tuning) {
  addState(new Attack1_ActionState(tuning), true)->addNormalTransition(FSM::kLeave);
}

void Attack1Phase::update(float dt) {
  // Turning is done out here, so the boss faces the hero through the wind-up, the volleys and the
  // ending alike.
  faceTarget();
  SequencePhase::update(dt);
}

Steps Attack2Phase::steps() {
  constexpr Vec2 kThirdEye{-3, 50};
  for (int pass = 0; pass < tuning_.repeatCount; ++pass) {
    charge_.hold(attachEffect(EffectId::kShotCharge, kThirdEye));
    co_await animation(owner(), ani::kSkill2);
    charge_.end();
    playFX(Sound::fx_EnemyFire_02);
    for (int shot = 0; shot < tuning_.shotCount; ++shot) {
      // Three lobs at 0.2 seconds take at least 0.4, since the first one goes at once.
      if (shot > 0) co_await atLeast(tuning_.interval);
      lobAtTarget(Projectile::kLob);
    }
    co_await nextUpdate();
    co_await animation(owner(), ani::kSkill2End);
    co_await nextUpdate();
  }
}

Steps Attack3Phase::steps() {
  for (int pass = 0; pass < tuning_.repeatCount; ++pass) {
    co_await animation(owner(), ani::kSkill3Ready);
    // Waits for the last strike before the ending animation starts. The boss turned to the hero
    // only on entry, but the spikes still follow him, as each strike looks up his position.
    co_await strikeTarget(Projectile::kVoidSpikes, tuning_.shotCount, tuning_.interval);
    co_await nextUpdate();
    co_await animation(owner(), ani::kSkill3End);
    co_await nextUpdate();
  }
}

}  // namespace AI::Actor::NS_Meditator
