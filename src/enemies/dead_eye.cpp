/*
 * Builds two engines for a flying eye. The moving one sleeps until TARGET_FOUND, then nests three
 * layers: facing the hero, counting hits, and hovering, fleeing or chasing by distance. Too many
 * hits send it through a teleport and back to counting. The attacking one alternates a random
 * pause with a lobbed shot. Both react to DIE, but the dying state belongs to the moving engine,
 * and the attacking one simply leaves.
 */
#include "enemies/dead_eye.h"

#include "enemies/jelly.h"
#include "enemies/monster_states.h"
#include "enemies/teleport.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::Actor {
namespace NS_DeadEye {

// Between 70 and 150 the eye hovers. A chase begins beyond 150 but runs on to 100, so a hero near
// the outer limit does not make it flip between the two states.
constexpr float kChaseBeyond = 150;
constexpr float kChaseUntil = 100;
constexpr float kFleeWithin = 70;
constexpr float kFleeSeconds = 0.5f;
constexpr float kFleeGain = 500;
constexpr float kHoverBrakeGain = 50;

using SleepPhase = SleepState;
using MainPhase = TargetPhase;

class DirectionIndicator : public MonsterPackage {
  void onEnter() override {
    // Once primed, the clock fires on the first update, so the eye faces the hero at once and then
    // every half second.
    turn_.prime();
    Package::onEnter();
  }

  void update(float dt) override {
    if (turn_.tick(dt)) faceTarget();
    Package::update(dt);
  }

  Interval turn_{0.5f};
};

// Leaves when the eye is cornered: after too many hits in a row at about the same spot.
class DamagedCounterState : public MonsterPackage {
 public:
  explicit DamagedCounterState(int hitLimit) : hitLimit_(hitLimit) {}

 private:
  static constexpr float kSameSpot = 16;

  void onEnter() override {
    // The last position is kept, but with the count at 0 the next hit makes 1 wherever it lands.
    hits_ = 0;
    isCornered_ = false;
    Package::onEnter();
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) {
      // Each hit is compared with the one before, not with the first, so a slow drift still
      // counts. With a limit of 2, the third hit in such a row corners the eye; a hit 16 or more
      // away starts again at 1.
      hits_ = lastHitAt_.distance(owner().getPosition()) < kSameSpot ? hits_ + 1 : 1;
      lastHitAt_ = owner().getPosition();
      // Noted here and acted on in update, so the event is still passed on before the state is
      // left.
      if (hits_ > hitLimit_) isCornered_ = true;
    }
    Package::onEvent(event);
  }

  void update(float dt) override {
    if (isCornered_) return onTransition();
    Package::update(dt);
  }

  int hitLimit_;
  int hits_ = 0;
  Vec2 lastHitAt_;
  bool isCornered_ = false;
};

class MoveIndicatorState : public MonsterPackage {
  // The values pick among the normal transitions in the order makeKeepingDistance adds them, chase
  // before flee.
  enum Exit { kTooFar, kTooNear };

  void onEnter() override {
    owner().keepAniRepeating(ani::kIdle);
    Package::onEnter();
  }

  void update(float dt) override {
    if (target() && distanceToTarget() > kChaseBeyond) return onTransition(kTooFar);
    if (distanceToTarget() < kFleeWithin) return onTransition(kTooNear);
    Package::update(dt);
  }
};

using RunawayState = FleeState;

class TraceState : public MonsterPackage {
  void update(float dt) override {
    if (distanceToTarget() <= kChaseUntil) return onTransition();
    Package::update(dt);
  }
};

// The attack engine may cut either animation short with its own, which only hastens the teleport.
class TeleportState : public SteppedPackage {
  static constexpr float kHiddenSeconds = 0.1f;
  static constexpr int kCellsFromTarget = 3;

  // The eye is moved while hidden, one update after it vanishes, and stays hidden for more than
  // kHiddenSeconds after that, so the jump itself is not seen.
  Steps steps() override {
    co_await animation(owner(), ani::kMoveReady);
    vanish(owner());
    co_await nextUpdate();
    placeAt(owner(), destination());
    co_await moreThan(kHiddenSeconds);
    co_await nextUpdate();
    reappear(owner());
    co_await animation(owner(), ani::kMoveEnd);
  }

  void onExit() override {
    SteppedPackage::onExit();
    owner().stopAni();
    // If death cuts the teleport while the eye is hidden, the steps never reach their own
    // reappear, and it would stay invisible.
    reappear(owner());
  }

  // Without a zone, a target or a cell to go to, the eye comes back where it was.
  Vec2 destination() const {
    const Zone* zone = Play::getPlayZone();
    if (!zone || !target()) return owner().getPosition();
    const GridCell cell = zone->getRandomGridIdx(zone->positionToGridIdx(target()->getPosition()),
                                                 kCellsFromTarget, kCellsFromTarget);
    return cell == kNoCell ? owner().getPosition() : zone->gridIdxToPosition(cell);
  }
};

FSM::Package* makeKeepingDistance(float fleeSpeedRate) {
  enum Child { kHover, kFlee, kChase };

  auto* moving = new FSM::Package;
  auto* hover = moving->addState(braking(new MoveIndicatorState, kHoverBrakeGain), true);
  auto* flee = moving->addState(new RunawayState(fleeSpeedRate, kFleeGain, kShorterPi));
  auto* chase = moving->addState(chasing(new TraceState));

  hover->addNormalTransition(kChase);
  hover->addNormalTransition(kFlee);
  // A hero still within 70 after this half second sets off another flight from hover.
  flee->addTimerTransition(kHover, kFleeSeconds);
  chase->addNormalTransition(kHover);
  return moving;
}

// A pause that ends with the hero out of range starts over. Then it draws which of the two attacks follows.
class PatternIndicatorState : public TimedPackage {
 public:
  PatternIndicatorState(float attackWaitMin, float attackWaitMax)
      : attackWaitMin_(attackWaitMin), attackWaitMax_(attackWaitMax) {}

 private:
  enum Exit { kFirstAttack, kSecondAttack };
  static constexpr int kFirstAttackChance = 65;

  Steps steps() override {
    // Drawn once a visit, so a pause that has to be repeated keeps its length.
    const float pause = common::FreshRandom().nextFloat(attackWaitMin_, attackWaitMax_);
    do {
      co_await atLeast(pause);
    } while (distanceToTarget() >= attackDistance());
    leaveBy(common::FreshRandom().nextInt(1, 100) <= kFirstAttackChance ? kFirstAttack : kSecondAttack);
  }

  float attackWaitMin_;
  float attackWaitMax_;
};

class Attack1State : public SteppedPackage {
  static constexpr Vec2 kChargeOffset{0, 40};

  void onEnter() override {
    owner().runAniOnce(ani::kAttackReady);
    jelly_.start(owner());
    SteppedPackage::onEnter();
  }

  Steps steps() override {
    charge_.hold(attachEffect(EffectId::kShotCharge, kChargeOffset));
    co_await jelly_.swell();
    charge_.end();
    co_await nextUpdate();

    // Aimed after the swell, so the shot goes to where the hero is at release, not where he was
    // when the charge began.
    lob(Projectile::kLob, toTarget(), toTarget().length());
    playFX(Sound::fx_EnemyFire_01);
    co_await jelly_.wobble();
    co_await nextUpdate();
  }

  void onExit() override {
    SteppedPackage::onExit();
    jelly_.restore();
    charge_.end();
  }

  Jelly jelly_;
  zald::EffectHandle charge_;
};

}  // namespace NS_DeadEye

using namespace NS_DeadEye;

FSM::EnginePtr deadEye::create_Move(Monster& owner) {
  return buildForDifficulty(owner, &deadEye::setupMove_forEasy, &deadEye::setupMove_forNormal);
}

FSM::EnginePtr deadEye::create(Monster& owner) {
  return buildForDifficulty(owner, &deadEye::setupAttack_forEasy, &deadEye::setupAttack_forNormal);
}

void deadEye::setupMove_forEasy() { setupMove(4, 0.7f); }
void deadEye::setupMove_forNormal() { setupMove(2, 1); }
void deadEye::setupAttack_forEasy() { setupAttack(1.3f, 1.9f); }
void deadEye::setupAttack_forNormal() { setupAttack(0.2f, 0.8f); }

void deadEye::setupMove(int hitLimit, float fleeSpeedRate) {
  // Each enum numbers the children of one package in the order they are added; reordering the
  // addState calls would redirect the transitions.
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kAwake };
  enum AwakeChild { kCountHits, kTeleport };
  enum CountingChild { kMove, kKnockback };

  setMoveType(MoveType::kFlying);
  auto* life = root().addState(new FSM::Package, true);
  auto* sleep = life->addState(
      braking(new SleepPhase({.keepsLoopRunning = true, .emptyFind = EmptyFind::kKeepsTarget})), true);
  auto* awake = life->addState(new DirectionIndicator);
  auto* countHits = awake->addState(new DamagedCounterState(hitLimit), true);
  auto* move = countHits->addState(makeKeepingDistance(fleeSpeedRate));
  // With nobody to push it, the knock-back holds the eye still for a moment after waking or teleporting.
  auto* knockback = countHits->addState(new ActorState::KnockbackState, true);
  auto* teleport = awake->addState(new TeleportState);
  addDying(root(), {.duration = 0.8f});

  life->addEventTransition(kDying, Message::DIE);
  sleep->addEventTransition(kAwake, Message::TARGET_FOUND);
  countHits->addNormalTransition(kTeleport);
  // This hangs on the move child, so a hit during the knock-back is counted by the parent but does
  // not start a new one from here.
  move->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kMove);
  teleport->addNormalTransition(kCountHits);
}

void deadEye::setupAttack(float attackWaitMin, float attackWaitMax) {
  enum Child { kPause, kFirstAttack, kSecondAttack };

  auto* life = root().addState(new FSM::Package, true);
  MainPhase* main = addSleepAndBattle(
      *life, new SleepPhase({.keepsLoopRunning = true, .emptyFind = EmptyFind::kKeepsTarget}));
  auto* pause = main->addState(new PatternIndicatorState(attackWaitMin, attackWaitMax), true);
  auto* firstAttack = main->addState(new Attack1State);
  auto* secondAttack = main->addState(new Attack1State);

  life->addEventTransition(FSM::kLeave, Message::DIE);
  pause->addNormalTransition(kFirstAttack);
  pause->addNormalTransition(kSecondAttack);
  firstAttack->addNormalTransition(kPause);
  secondAttack->addNormalTransition(kPause);
}

}  // namespace AI::Actor
