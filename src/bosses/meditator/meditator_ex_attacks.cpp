/*
 * Runs the four spells of the boss as coroutines, which wait for animations, times and updates
 * between their shots. The first, second and fourth are each a single run of steps, from a ready
 * animation to an end animation. The third is a package of two states, one that gathers and one
 * that dashes, and both work on the orbs that the package creates on entry and ends on exit.
 * Counts and times come from the Tuning of each attack, animations and repeats from its Form. The
 * hero can vanish between two steps, so several shots ask for him again just before they fire.
 */
#include "bosses/meditator/meditator_ex_attacks.h"

#include <algorithm>

#include "framework/game_object_manager.h"
#include "framework/random.h"

namespace AI::Actor::NS_MeditatorEx {
namespace {

using common::ZaldMath;

// While the boss faces left; facing right turns them half round.
constexpr std::array<Vec2, 3> kOrbOffsets{{{-22.627f, -22.627f}, {-22.627f, 22.627f}, {32, 0}}};

// A stretch of the third attack.
class OrbAction : public BossAction {
 public:
  OrbAction(const Attack3Phase::Tuning& tuning, const Attack3Phase::Form& form,
            const Attack3Phase::Orbs& orbs)
      : tuning_(tuning), form_(form), orbs_(orbs) {}

  // Both stretches of the attack put the speed back here, because the ready state slows the boss
  // down and may be cut short at any step.
  void onExit() override {
    BossAction::onExit();
    setSpeedRate(1);
  }

 protected:
  void loopOrbs(ani::eIdx id) const {
    // A handle can be empty, so each one is tested before use.
    for (const zald::EffectHandle& orb : orbs_) {
      if (orb) orb.get()->runAniRepeat(id);
    }
  }

  Attack3Phase::Tuning tuning_;
  Attack3Phase::Form form_;

 private:
  // A reference to the array in Attack3Phase, not a copy: the handles are still empty when the
  // states are built and are filled on each entry of the phase. The phase has to outlive its
  // states.
  const Attack3Phase::Orbs& orbs_;
};

class Attack3_ReadyState : public OrbAction {
 public:
  using OrbAction::OrbAction;

  void update(float dt) override {
    faceTarget();
    OrbAction::update(dt);
  }

  // Also covers an early exit, after which the boss would otherwise stand in a ready pose or with
  // his animation stopped.
  void onExit() override {
    OrbAction::onExit();
    owner().runAniRepeat(form_.idle);
  }

 private:
  Steps steps() override {
    setSpeedRate(tuning_.readySpeedRate);
    co_await animation(owner(), form_.ready);
    loopOrbs(ani::kIdle);
    owner().runAniRepeat(form_.idle);
    // Counted from the end of the ready animation, so the whole gathering lasts that animation
    // plus readyTime.
    co_await moreThan(tuning_.readyTime);
    co_await nextUpdate();
    owner().stopAni();
    // Holds for the last moment only, as onExit() sets the rate back to 1. The wait below gives it
    // at least one update to take effect.
    setSpeedRate(0.2f);
    co_await nextUpdate();
  }
};

// Each sweep turns the other way.
class Attack3_ActionState : public OrbAction {
 public:
  using OrbAction::OrbAction;

  void onEnter() override {
    // Flipped before use, so the first sweep after construction runs with positive angles. The
    // value lives on from cast to cast, which is what makes the sweeps alternate.
    isClockwise_ = !isClockwise_;
    // Without this, update() would steer along the heading of the previous cast until steps() has
    // aimed again.
    heading_.reset();
    OrbAction::onEnter();
  }

  void update(float dt) override {
    constexpr float kDashGain = 550;
    // The heading is fixed when the steps begin, so the dash runs straight at the place where the
    // hero stood and does not follow him.
    if (heading_) owner().steer(*heading_ * owner().moveSpeed, kDashGain, dt);
    OrbAction::update(dt);
  }

  void onExit() override {
    OrbAction::onExit();
    owner().stopAni();
  }

 private:
  Steps steps() override {
    heading_ = toTargetCenter().normalized();
    setMirrored(&owner(), heading_->x > 0);
    loopOrbs(ani::kAttack);
    owner().runAniOnce(form_.action);
    co_await nextUpdate();
    co_await nextUpdate();

    playFX(Sound::fx_EnemyFire_02);
    for (int shot = 0; shot < tuning_.shotCount; ++shot) {
      if (shot > 0) co_await atLeast(tuning_.interval);
      // With 12 shots the steps are 30 degrees: shot 0 goes along the heading, shot 3 a quarter
      // turn from it, and shot 11 at 330 degrees, so the heading is not fired at twice. Without a
      // target the shot is dropped but its time still passes.
      if (target())
        fireFromOrbs(turned(*heading_, shot * (isClockwise_ ? -360.f : 360.f) / tuning_.shotCount));
    }
    co_await moreThan(0.2f);
    // Whatever still hangs on the boss goes before he settles.
    if (auto* left = dynamic_cast<zaldNode*>(owner().getChildByTag(gameNodeTag::EFFECT))) left->dead();
    co_await nextUpdate();
    co_await animation(owner(), form_.end);
  }

  // Fires one projectile from each orb, all in the same direction. The offsets are 32 long, since
  // 22.627 squared and doubled is 1024, and turning the signs moves the lone orb from +32 to -32
  // when the boss faces right.
  void fireFromOrbs(Vec2 direction) const {
    constexpr float kMuzzleDistance = 5;
    for (const Vec2 offset : kOrbOffsets) {
      const Vec2 orb = owner().getBodyAreaCenter() + (owner().getScaleX() > 0 ? offset : -offset);
      fireOutwards(tuning_.projectileIdx, orb, direction * kMuzzleDistance);
    }
  }

  std::optional<Vec2> heading_;
  bool isClockwise_ = true;
};

}  // namespace

Steps Attack1Phase::steps() {
  constexpr Vec2 kOverhead{-10, 124};
  charge_.hold(attachEffect(EffectId::kShotCharge, kOverhead));
  co_await animation(owner(), form_.ready);
  // The loop below waits one more interval before its first shot, so the two add up to one second:
  // 0.85 + 0.15.
  co_await atLeast(1 - tuning_.interval).fromThisUpdate();

  for (int shot = 0; shot < tuning_.shotCount; ++shot) {
    co_await atLeast(tuning_.interval);
    // The charge effect stays until the first bomb leaves, and one sound stands for the whole
    // stream.
    if (shot == 0) {
      charge_.end();
      playFX(Sound::fx_EnemyFire_02);
    }
    lobAtTarget(Projectile::kHighLob);
  }
  for (int ring = 0; ring < form_.rings; ++ring) {
    co_await atLeast(tuning_.interval);
    playFX(Sound::fx_EnemyFire_02);
    lobRing();
    co_await nextUpdate();
  }
  co_await nextUpdate();
  co_await animation(owner(), form_.end);
}

void Attack1Phase::lobRing() const {
  constexpr int kBombs = 8;
  constexpr float kMinRadius = 80;
  constexpr Vec2 kUp{0, 1};
  // Drawn once, so that all eight bombs share one circle. With the hero 300 away and a draw of 0.6
  // the radius is 180; with him 100 away the 60 is raised to 80, which keeps the ring from closing
  // up on the boss.
  const float radius = std::max(toTarget().length() * ZaldMath::getRandom_Float(0.5f, 1), kMinRadius);
  for (int bomb = 1; bomb <= kBombs; ++bomb) {
    lob(Projectile::kHighLob, turned(kUp, bomb * 360.f / kBombs), radius);
  }
}

Steps Attack2Phase::steps() {
  constexpr float kFanLength = 320;
  constexpr float kDegreesPerPair = 4;
  owner().runAniOnce(form_.ready);
  // Taken once, so the wings keep their place while the hero moves. Only the aim of each bolt is
  // fresh.
  const Vec2 fan = toTarget().normalized() * kFanLength;
  co_await nextUpdate();

  playFX(Sound::fx_EnemyFire_02);
  // Counts from 1 because pair 0 would put both bolts on the same spot. Three pairs stand at 4, 8
  // and 12 degrees on either side.
  for (int pair = 1; pair <= tuning_.pairCount; ++pair) {
    if (pair > 1) co_await atLeast(tuning_.interval);
    fireFromWing(fan, pair * kDegreesPerPair);
    fireFromWing(fan, -pair * kDegreesPerPair);
  }
  co_await atLeast(tuning_.pause);
  co_await nextUpdate();

  co_await animation(owner(), form_.strike);
  co_await strikeTarget(Projectile::kVoidSpikes, tuning_.strikeCount, tuning_.strikeInterval);
  co_await atLeast(1);
  co_await nextUpdate();
  co_await animation(owner(), form_.end);
}

// The wings lie on a wide circle about a point far ahead, and start just behind the boss.
void Attack2Phase::fireFromWing(Vec2 fan, float degrees) const {
  if (!target()) return;
  // The circle has a radius of 320 and its centre lies 288 ahead. At 0 degrees a bolt would start
  // 32 behind the boss; at 40 degrees it starts about 43 ahead of him and 206 to the side.
  fire({.projectile = tuning_.projectileIdx,
        .position = owner().getPosition() + fan * 0.9f + turned(-fan, degrees),
        .direction = scatteredAim()});
}

Attack3Phase::Attack3Phase(const Tuning& tuning, const Form& form) {
  enum Child { kReady, kAction };
  addState(chasing(new Attack3_ReadyState(tuning, form, atk3Effs_)), true)->addNormalTransition(kAction);
  // Leaves the whole phase once the sweep is done. The ready state is wrapped in chasing(),
  // whereas this one steers itself in its update().
  addState(new Attack3_ActionState(tuning, form, atk3Effs_))->addNormalTransition(FSM::kLeave);
}

void Attack3Phase::onEnter() {
  // The orbs have to be there before Package::onEnter() starts the children, which change the
  // animations of the orbs.
  for (size_t i = 0; i < atk3Effs_.size(); ++i) {
    atk3Effs_[i].hold(
        zald::Effect::create(owner().getPosition(), EffectId::kStarOrb, &owner(), kOrbOffsets[i]));
    Play::addChildToPlayZone(atk3Effs_[i].get());
  }
  Package::onEnter();
}

void Attack3Phase::onExit() {
  // The children leave first, while the orbs still exist. This also runs when the attack is broken
  // off, so no orb is left hanging.
  Package::onExit();
  for (zald::EffectHandle& orb : atk3Effs_) orb.end();
}

Steps Attack4Phase::steps() {
  constexpr float kFirstRadius = 100;
  constexpr float kRadiusPerWave = 32;
  // Counted from the last pair, so the last wave's pause is part of it.
  constexpr float kRecoverySeconds = 1;
  co_await animation(owner(), form_.ready);

  if (Play::getPC()) {
    // One centre serves all the waves, so the hero can walk out of a ring before the next one
    // appears. The first spoke points from the boss past the hero, to his far side.
    const Vec2 center = Play::getPlayerBodyAreaCenter();
    const Vec2 away = (center - owner().getBodyAreaCenter()).normalized();
    for (int wave = 0; wave < form_.waves; ++wave) {
      co_await nextUpdate();
      co_await placeRing(center, away * (kFirstRadius + wave * kRadiusPerWave));
      co_await moreThan(form_.wavePause);
    }
  }
  // After kWrathful's last pause of 0.5 seconds another 0.5 remain. For kSerene the remainder is 1
  // - 2 = -1, as its pause has already covered the recovery.
  co_await moreThan(kRecoverySeconds - form_.wavePause);
  co_await nextUpdate();
  co_await animation(owner(), form_.end);
}

// The vectors are passed by value because the coroutine still reads them after it has been
// suspended.
Steps Attack4Phase::placeRing(Vec2 center, Vec2 firstSpoke) {
  co_await nextUpdate();
  playFX(Sound::fx_EnemyFire_02);
  for (int pair = 0; pair < tuning_.pairCount; ++pair) {
    if (pair > 0) co_await atLeast(tuning_.interval);
    // Half a turn is enough, since each spoke is used in both directions. With 4 pairs the spokes
    // stand at 0, 45, 90 and 135 degrees, and their opposites fill the other half.
    const Vec2 spoke = turned(firstSpoke, pair * 180.f / tuning_.pairCount);
    fire({.projectile = tuning_.projectileIdx, .position = center + spoke});
    fire({.projectile = tuning_.projectileIdx, .position = center - spoke});
  }
}

}  // namespace AI::Actor::NS_MeditatorEx
