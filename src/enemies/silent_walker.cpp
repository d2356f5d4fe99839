#include "enemies/silent_walker.h"

#include "enemies/monster_states.h"
#include "enemies/teleport.h"
#include "framework/random.h"

namespace AI::Actor {
namespace {

using common::ZaldMath;

constexpr silentWalker::Tuning kEasy{
    .minWalkTime = 1.5f, .maxWalkTime = 2.25f, .minRingCount = 2, .maxRingCount = 3};
constexpr silentWalker::Tuning kNormal{
    .minWalkTime = 1.15f, .maxWalkTime = 1.9f, .minRingCount = 3, .maxRingCount = 4};
constexpr float kRestAfterAttack = 2;
constexpr Vec2 kUp{0, 1};

class LivePhase : public MonsterPackage {
  void onEnter() override {
    castShadow();
    Package::onEnter();
  }
};

class moveState : public MonsterPackage {
 public:
  explicit moveState(const silentWalker::Tuning& tuning) : tuning_(tuning) {}

 private:
  enum Exit { kWalkAgain, kAttack };

  void onEnter() override {
    owner().keepAniRepeating(ani::kMove);
    velocity_ = turned(kUp, ZaldMath::getRandom_Float(0, 360)) * owner().moveSpeed;
    setMirrored(&owner(), velocity_.x > 0);
    walk_ = Interval(ZaldMath::getRandom_Float(tuning_.minWalkTime, tuning_.maxWalkTime));
  }

  void update(float dt) override {
    if (!walk_.tick(dt)) return owner().steer(velocity_, owner().acceleration, dt);
    walksAgain_ = ZaldMath::getRandom_Bool() && !walksAgain_;
    onTransition(walksAgain_ ? kWalkAgain : kAttack);
  }

  void onExit() override {
    Package::onExit();
    owner().clearLinearVelocity();
  }

  silentWalker::Tuning tuning_;
  Vec2 velocity_;
  Interval walk_{0};
  bool walksAgain_ = false;
};

class AttackReadyState : public MonsterPackage {
  void onEnter() override {
    warning_.hold(attachEffect(EffectId::kShotCharge, {0, 40}));
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    warning_.end();
  }

  zald::EffectHandle warning_;
};

class attackState : public MonsterPackage {
 public:
  explicit attackState(const silentWalker::Tuning& tuning) : tuning_(tuning) {}

 private:
  void onEnter() override {
    owner().runAniOnce(ani::kAttack);
    if (!Play::getPlayZone()) return;

    const Vec2 center = owner().getBodyAreaCenter();
    const Vec2 from = freeSpotNear(center, MoveType::kGround, {-1, 1, 0}).value_or(center);
    Vec2 direction = kUp.rotated(ZaldMath::getRandomRadian_ZeroTo2PI());
    const int count = ZaldMath::getRandom_Int(tuning_.minRingCount, tuning_.maxRingCount);
    for (int bomb = 0; bomb < count; ++bomb) {
      direction = direction.rotated(ZaldMath::getRadian_withRate(1.f / count));
      fire({.projectile = Projectile::kSporeBomb,
            .position = from,
            .direction = direction,
            .filter = Filters::kSpecialShot});
    }
    playFX(Sound::fx_EnemyFire_01);
    Package::onEnter();
  }

  silentWalker::Tuning tuning_;
};

}  // namespace

FSM::EnginePtr silentWalker::create(Monster& owner) {
  return build(owner, &silentWalker::setup, byDifficulty(kEasy, kNormal));
}

void silentWalker::setup(const Tuning& tuning) {
  enum RootChild { kLife, kDying };
  enum LifeChild { kIdle, kMove, kWindUp, kAttack };

  auto* life = root().addState(new LivePhase, true);
  auto* idle = life->addState(braking(new CommonPackage::AnimationOnce(ani::kIdle)), true);
  auto* move = life->addState(new moveState(tuning));
  auto* windUp = life->addState(new CommonPackage::AnimationOnce(ani::kAttackReady));
  windUp->addState(braking(new AttackReadyState), true);
  auto* attack = life->addState(braking(new attackState(tuning)));
  addDying(root(), kQuickDeath);

  life->addEventTransition(kDying, Message::DIE);
  idle->addNormalTransition(kMove);
  move->addNormalTransition(kIdle);
  move->addNormalTransition(kWindUp);
  windUp->addNormalTransition(kAttack);
  attack->addTimerTransition(kIdle, kRestAfterAttack);
}

}  // namespace AI::Actor
