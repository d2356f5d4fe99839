/*
 * Makes a monster that strolls in random directions and throws rings of bombs, without looking at
 * a target. Its life is a loop of idling, walking, winding up and attacking, where a walk may lead
 * back to idling once before the wind-up. DIE ends the whole loop from any of these steps, because
 * the transition hangs on the phase that holds them. Difficulty sets the walk times and the number
 * of bombs.
 */
#include "enemies/silent_walker.h"

#include "enemies/monster_states.h"
#include "enemies/teleport.h"
#include "framework/random.h"

namespace AI::Actor {
namespace NS_SilentWalker {

using common::ZaldMath;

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
  moveState(float minWalkTime, float maxWalkTime) : minWalkTime_(minWalkTime), maxWalkTime_(maxWalkTime) {}

 private:
  // These index the normal transitions of this state, so they must keep the order in which setup()
  // adds them: first to idle, then to the wind-up.
  enum Exit { kWalkAgain, kAttack };

  void onEnter() override {
    owner().keepAniRepeating(ani::kMove);
    // Direction and speed are fixed here for the whole walk. A turn of 90 degrees makes up into
    // left.
    velocity_ = turned(kUp, ZaldMath::getRandom_Float(0, 360)) * owner().moveSpeed;
    setMirrored(&owner(), velocity_.x > 0);
    walk_ = Interval(ZaldMath::getRandom_Float(minWalkTime_, maxWalkTime_));
  }

  void update(float dt) override {
    if (!walk_.tick(dt)) return owner().steer(velocity_, owner().acceleration, dt);
    // A walk is followed by another on a coin toss, but not twice running. If the first walk sets
    // this to true, the second one makes it false whatever the coin says, which leads to the
    // attack and lets the next round toss again.
    walksAgain_ = ZaldMath::getRandom_Bool() && !walksAgain_;
    onTransition(walksAgain_ ? kWalkAgain : kAttack);
  }

  void onExit() override {
    Package::onExit();
    // Keeps the speed of the walk from carrying over into the next state.
    owner().clearLinearVelocity();
  }

  float minWalkTime_;
  float maxWalkTime_;
  Vec2 velocity_;
  Interval walk_{0};
  bool walksAgain_ = false;
};

// Runs inside the wind-up animation as its start child, so the charge effect appears with the
// wind-up and is ended on the way out.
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
  attackState(int minRingCount, int maxRingCount)
      : minRingCount_(minRingCount), maxRingCount_(maxRingCount) {}

 private:
  void onEnter() override {
    owner().runAniOnce(ani::kAttack);
    if (!Play::getPlayZone()) return;

    const Vec2 center = owner().getBodyAreaCenter();
    // With no free spot nearby the bombs start from the body's centre.
    const Vec2 from = freeSpotNear(center, MoveType::kGround, {-1, 1, 0}).value_or(center);
    Vec2 direction = kUp.rotated(ZaldMath::getRandomRadian_ZeroTo2PI());
    const int count = ZaldMath::getRandom_Int(minRingCount_, maxRingCount_);
    for (int bomb = 0; bomb < count; ++bomb) {
      // Equal steps from a random start spread the bombs around: with four of them the rate is
      // 0.25 a step. The division needs the float, since as integers 1 / 4 would be 0 and all
      // bombs would fly the same way.
      direction = direction.rotated(ZaldMath::getRadian_withRate(1.f / count));
      fire({.projectile = Projectile::kSporeBomb,
            .position = from,
            .direction = direction,
            .filter = Filters::kSpecialShot});
    }
    playFX(Sound::fx_EnemyFire_01);
    Package::onEnter();
  }

  int minRingCount_;
  int maxRingCount_;
};

}  // namespace NS_SilentWalker

using namespace NS_SilentWalker;

FSM::EnginePtr silentWalker::create(Monster& owner) {
  return buildForDifficulty(owner, &silentWalker::setup_forEasy, &silentWalker::setup_forNormal);
}

void silentWalker::setup_forEasy() { setup(1.5f, 2.25f, 2, 3); }
void silentWalker::setup_forNormal() { setup(1.15f, 1.9f, 3, 4); }

void silentWalker::setup(float minWalkTime, float maxWalkTime, int minRingCount, int maxRingCount) {
  // The values of both enums are child indices, so they must follow the order of the additions
  // below. The dying state that addDying() appends has to come second in the root.
  enum RootChild { kLife, kDying };
  enum LifeChild { kIdle, kMove, kWindUp, kAttack };

  auto* life = root().addState(new LivePhase, true);
  auto* idle = life->addState(braking(new CommonPackage::AnimationOnce(ani::kIdle)), true);
  auto* move = life->addState(new moveState(minWalkTime, maxWalkTime));
  auto* windUp = life->addState(new CommonPackage::AnimationOnce(ani::kAttackReady));
  windUp->addState(braking(new AttackReadyState), true);
  auto* attack = life->addState(braking(new attackState(minRingCount, maxRingCount)));
  addDying(root(), kQuickDeath);

  life->addEventTransition(kDying, Message::DIE);
  idle->addNormalTransition(kMove);
  move->addNormalTransition(kIdle);
  move->addNormalTransition(kWindUp);
  windUp->addNormalTransition(kAttack);
  // The timer ends the attack, not the animation, so the two seconds include the throw.
  attack->addTimerTransition(kIdle, kRestAfterAttack);
}

}  // namespace AI::Actor
