/*
 * Builds both turrets from one setup: they watch, swell, fire and cool down in a ring. The poses
 * are scales of the view, worked out from its rest shape. A hit in sleep or battle leads to the
 * damaged state and from there to battle, so it also wakes a sleeping turret. No transition leads
 * back to sleep.
 */
#include "enemies/turret.h"

#include <algorithm>

#include "enemies/keeps_shape.h"
#include "enemies/monster_states.h"
#include "framework/random.h"

namespace AI::Actor {
namespace {

constexpr float kRecoilTime = 0.5f;

// A turret acts by changing the scale of its view, and not that of its base.
class ShapeState : public KeepsShape<TimedPackage> {
 protected:
  // Grows wider and flatter at these rates until it has the shape, which it shows at once unless told to
  // keep the step before it.
  Steps spreadTo(Vec2 goal, float widening, float flattening, bool showsGoal = true) {
    // Starts from the rest shape, whatever is shown. The clamps land exactly on the goal, which
    // lets the comparison end the loop, so the goal must be no narrower and no taller than the
    // rest shape and the rates positive. From (1, 1) to (1.15, 0.9) at 0.3 and 0.4, the width
    // takes 0.5 s and the height 0.25 s, so it ends after 0.5 s.
    for (Vec2 shape = restShape(); shape != goal;) {
      const float dt = co_await nextUpdate();
      shape = {std::min(shape.x + widening * dt, goal.x), std::max(shape.y - flattening * dt, goal.y)};
      if (showsGoal || shape != goal) setShape(shape);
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
      // Breathes out in a single jump: a rest shape of (1, 1) becomes (0.9, 1.1) until the next
      // swell begins.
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
  // It takes its full swell only as it lets fly.
  Steps steps() override {
    const Vec2 goal = restShapeTimes(1.3f, 0.9f);
    // For a rest shape of (1, 1) the height arrives last, after 0.1 / 0.06, or about 1.7 s. With
    // the pause below, the warning lasts about 1.9 s.
    co_await spreadTo(goal, 0.2f, 0.06f, false);
    co_await moreThan(0.2f);
    setShape(goal);
  }
};

class fireState : public ShapeState {
 public:
  fireState(int projectileIdx, float spreadAngle)
      : projectileIdx_(projectileIdx), spreadAngle_(spreadAngle) {}

 private:
  Steps steps() override {
    setShape(restShapeTimes(0.8f, 1.15f));
    // The recoil pose has been set by now, and the timer on this state still leads to the
    // cooldown, so a lost target costs only the shot.
    if (!target()) co_return;

    shoot(0);
    if (spreadAngle_ != 0) {
      shoot(-spreadAngle_);
      shoot(spreadAngle_);
    }
    playFX(Sound::fx_EnemyFire_01);
  }

  void shoot(float degreesOffAim) const {
    constexpr float kMuzzleDistance = 10;
    const Vec2 aim = toTargetFromBody().normalized() * kMuzzleDistance;
    fireOutwards(projectileIdx_, owner().getBodyAreaCenter(), turned(aim, degreesOffAim, kShortPi));
  }

  int projectileIdx_;
  float spreadAngle_;
};

// Shrinks at every hit, and slowly grows back.
class DamagedState : public ShapeState {
  static constexpr float kShrinkPerHit = 0.2f;
  static constexpr float kMaxShrink = 0.5f;
  static constexpr float kRecoveryRate = 0.2f;

  Steps steps() override {
    // One hit takes 0.2 / 0.2 = 1 s to recover from. Hits during that time add up to 0.5 at most,
    // so the state ends no later than about 2.5 s after the last one.
    for (shrink_ = kShrinkPerHit; shrink_ > 0;) {
      setShape(restShape() * (1 - shrink_));
      const float dt = co_await nextUpdate();
      shrink_ -= kRecoveryRate * dt;
    }
  }

  void onEvent(const FSM::Event& event) override {
    // Further hits are taken here and do not restart the state. The loop in steps() shows the new
    // value after its next update.
    if (event.message == Message::DAMAGED) shrink_ = std::min(shrink_ + kShrinkPerHit, kMaxShrink);
  }

  float shrink_ = 0;
};

void standOnBase(Monster& owner, std::string_view frame) {
  Sprite* view = owner.getView();
  Sprite* base = Sprite::createFromFrame(frame);
  // If either sprite is missing the turret goes without a base, but its engine is still built.
  if (!view || !base) return;

  view->setZOrder(1);
  base->setAnchorPoint(view->getAnchorPoint());
  base->setScale(view->getScaleX(), view->getScaleY());
  base->setPosition(view->getPosition());
  // The base is added to the owner and not to the view, so it keeps the scale copied above while
  // the view swells and shrinks.
  owner.addChild(base);
}

using sleepPhase = SleepState;
using battlePhase = FSM::Package;

}  // namespace

FSM::EnginePtr turretOfBullet::create(Monster& owner) {
  standOnBase(owner, "turretOfBullet_02.png");
  return buildForDifficulty(owner, &turretOfBullet::setup_forEasy, &turretOfBullet::setup_forNormal);
}

FSM::EnginePtr turretOfBullet2::create(Monster& owner) {
  standOnBase(owner, "turretOfBullet2_02.png");
  return buildForDifficulty(owner, &turretOfBullet2::setup_forEasy, &turretOfBullet2::setup_forNormal);
}

// This overload passes a spread of 0, which makes fireState shoot once.
void turretOfBullet::setup_forEasy() { setup(Projectile::kSlowShot, 2); }
void turretOfBullet::setup_forNormal() { setup(Projectile::kFastShot, 1.5f); }
void turretOfBullet2::setup_forEasy() { setup(Projectile::kSlowShot, 25, 2); }
void turretOfBullet2::setup_forNormal() { setup(Projectile::kFastShot, 20, 1.5f); }

void turretOfBullet::setup(int projectileIdx, float spreadAngle, float cooldownTime) {
  enum RootChild { kSleep, kBattle, kDamaged };
  enum BattleChild { kWatch, kSwell, kFire, kCooldown };

  auto* sleep = root().addState(
      FSM::withChild(
          new sleepPhase({.playsOnce = true, .hitTargetsHero = true, .emptyFind = EmptyFind::kKeepsTarget}),
          new idleState),
      true);
  auto* battle = root().addState(new battlePhase);
  auto* watch = battle->addState(FSM::withChild(new checkDistanceToAttackTargetState, new idleState), true);
  auto* swell = battle->addState(new fireReadyState);
  auto* fire = battle->addState(new fireState(projectileIdx, spreadAngle));
  auto* cooldown = battle->addState(new idleState);
  auto* damaged = root().addState(new DamagedState);

  sleep->addEventTransition(kBattle, Message::TARGET_FOUND);
  sleep->addEventTransition(kDamaged, Message::DAMAGED);
  // Set on the battle as a whole, so a hit breaks off whichever step is running, and the return
  // starts at kWatch.
  battle->addEventTransition(kDamaged, Message::DAMAGED);
  watch->addNormalTransition(kSwell);
  swell->addNormalTransition(kFire);
  fire->addTimerTransition(kCooldown, kRecoilTime);
  cooldown->addTimerTransition(kWatch, cooldownTime);
  damaged->addNormalTransition(kBattle);
}

}  // namespace AI::Actor
