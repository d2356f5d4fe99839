#include "enemies/turret.h"

#include <algorithm>

#include "enemies/keeps_shape.h"
#include "enemies/monster_states.h"
#include "framework/random.h"

namespace AI::Actor {
namespace {

using Tuning = turretOfBullet::Tuning;

constexpr Tuning kEasy{.projectileIdx = Projectile::kSlowShot, .spreadAngle = 0, .cooldownTime = 2};
constexpr Tuning kNormal{.projectileIdx = Projectile::kFastShot, .spreadAngle = 0, .cooldownTime = 1.5f};
constexpr Tuning kSpreadEasy{.projectileIdx = Projectile::kSlowShot, .spreadAngle = 25, .cooldownTime = 2};
constexpr Tuning kSpreadNormal{
    .projectileIdx = Projectile::kFastShot, .spreadAngle = 20, .cooldownTime = 1.5f};
constexpr float kRecoilTime = 0.5f;

// A turret acts by changing the scale of its view, and not that of its base.
class ShapeState : public KeepsShape<TimedPackage> {
 protected:
  // Grows wider and flatter at these rates until it has the shape.
  Steps spreadTo(Vec2 goal, float widening, float flattening) {
    for (Vec2 shape = restShape(); shape != goal;) {
      const float dt = co_await nextUpdate();
      shape = {std::min(shape.x + widening * dt, goal.x), std::max(shape.y - flattening * dt, goal.y)};
      setShape(shape);
    }
  }

 private:
  Node& shaped() const override { return *owner().getView(); }
};

// Breathes.
class idleState : public ShapeState {
  Steps steps() override {
    for (;;) {
      co_await spreadTo(restShapeTimes(1.15f, 0.9f), 0.3f, 0.4f);
      co_await nextUpdate();
      setShape(restShape() + Vec2{-0.1f, 0.1f});
    }
  }
};

class checkDistanceToAttackTargetState : public MonsterPackage {
  void update(float dt) override {
    if (attackDistance() > distanceToTarget()) return onTransition();
    Package::update(dt);
  }
};

class fireReadyState : public ShapeState {
  Steps steps() override {
    co_await spreadTo(restShapeTimes(1.3f, 0.9f), 0.2f, 0.06f);
    co_await moreThan(0.2f);
  }
};

class fireState : public ShapeState {
 public:
  explicit fireState(const Tuning& tuning) : tuning_(tuning) {}

 private:
  Steps steps() override {
    setShape(restShapeTimes(0.8f, 1.15f));
    if (!target()) co_return;

    shoot(0);
    if (tuning_.spreadAngle != 0) {
      shoot(-tuning_.spreadAngle);
      shoot(tuning_.spreadAngle);
    }
    playFX(Sound::fx_EnemyFire_01);
  }

  void shoot(float degreesOffAim) const {
    constexpr float kMuzzleDistance = 10;
    const Vec2 aim = toTargetFromBody().normalized() * kMuzzleDistance;
    fireOutwards(tuning_.projectileIdx, owner().getBodyAreaCenter(), turned(aim, degreesOffAim));
  }

  Tuning tuning_;
};

// Shrinks at every hit, and slowly grows back.
class DamagedState : public ShapeState {
  static constexpr float kShrinkPerHit = 0.2f;
  static constexpr float kMaxShrink = 0.5f;
  static constexpr float kRecoveryRate = 0.2f;

  Steps steps() override {
    for (shrink_ = kShrinkPerHit; shrink_ > 0;) {
      setShape(restShape() * (1 - shrink_));
      const float dt = co_await nextUpdate();
      shrink_ -= kRecoveryRate * dt;
    }
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) shrink_ = std::min(shrink_ + kShrinkPerHit, kMaxShrink);
  }

  float shrink_ = 0;
};

void standOnBase(Monster& owner, std::string_view frame) {
  Sprite* view = owner.getView();
  Sprite* base = Sprite::createFromFrame(frame);
  if (!view || !base) return;

  view->setZOrder(1);
  base->setAnchorPoint(view->getAnchorPoint());
  base->setScale(view->getScaleX(), view->getScaleY());
  base->setPosition(view->getPosition());
  owner.addChild(base);
}

}  // namespace

FSM::EnginePtr turretOfBullet::create(Monster& owner) {
  return createOnBase(owner, byDifficulty(kEasy, kNormal), "turretOfBullet_02.png");
}

FSM::EnginePtr turretOfBullet2::create(Monster& owner) {
  return createOnBase(owner, byDifficulty(kSpreadEasy, kSpreadNormal), "turretOfBullet2_02.png");
}

FSM::EnginePtr turretOfBullet::createOnBase(Monster& owner, const Tuning& tuning,
                                            std::string_view baseFrame) {
  standOnBase(owner, baseFrame);
  return build(owner, &turretOfBullet::setup, tuning);
}

void turretOfBullet::setup(const Tuning& tuning) {
  enum RootChild { kSleep, kBattle, kDamaged };
  enum BattleChild { kWatch, kSwell, kFire, kCooldown };

  auto* sleep =
      root().addState(FSM::withChild(new SleepState({.hitTargetsHero = true}), new idleState), true);
  auto* battle = root().addState(new FSM::Package);
  auto* watch = battle->addState(FSM::withChild(new checkDistanceToAttackTargetState, new idleState), true);
  auto* swell = battle->addState(new fireReadyState);
  auto* fire = battle->addState(new fireState(tuning));
  auto* cooldown = battle->addState(new idleState);
  auto* damaged = root().addState(new DamagedState);

  sleep->addEventTransition(kBattle, Message::TARGET_FOUND);
  sleep->addEventTransition(kDamaged, Message::DAMAGED);
  battle->addEventTransition(kDamaged, Message::DAMAGED);
  watch->addNormalTransition(kSwell);
  swell->addNormalTransition(kFire);
  fire->addTimerTransition(kCooldown, kRecoilTime);
  cooldown->addTimerTransition(kWatch, tuning.cooldownTime);
  damaged->addNormalTransition(kBattle);
}

}  // namespace AI::Actor
