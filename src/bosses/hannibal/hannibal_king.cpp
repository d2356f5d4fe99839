/*
 * Assembles a boss fight from ready-made attack phases. The attack engine goes from sleep through
 * a greeting and a wake-up into battle, where a calm set of attacks gives way for good to an
 * enraged one. Both sets share one layout and differ in two bundles of data: a Manner with
 * animations and pauses, and an AttackSet with counts, projectiles and timing. A second engine
 * only brings the body to a stop, and a third plays a short scene that waits for a trigger.
 */
#include "bosses/hannibal/hannibal_king.h"

#include "bosses/hannibal/king_attacks.h"
#include "framework/random.h"

namespace AI::NS_HANNIBAL_KING {
namespace {

using namespace Hannibals;
using namespace Actor;
using common::ZaldMath;

// Holds what depends on the mood alone. The difficulty enters through the attack sets below, so
// one Manner serves both easy and normal.
constexpr Manner kCalm{
    .idle = ani::kIdle,
    .ground = {ani::kSkill1Ready, ani::kSkill1, ani::kSkill1End},
    .pincer = {ani::kSkill3Ready, ani::kSkill3, ani::kSkill3End},
    .readyWait = 1,
    .restTime = 1.1f,
};
constexpr Manner kEnraged{
    .idle = ani::kIdle2,
    .ground = {ani::kSkill4Ready, ani::kSkill4, ani::kSkill4End},
    .pincer = {ani::kSkill6Ready, ani::kSkill6, ani::kSkill6End},
    .readyWait = 0.3f,
    .restTime = 0.7f,
};

// The calm sets give no rest time for the teleport, so that field takes whatever default its type
// provides. The enraged sets state their own.
constexpr AttackSet kCalmOnEasy{
    .minPatternWait = 1.4f,
    .maxPatternWait = 1.8f,
    .ground = {.pillarsPerRing = 6, .rings = 3},
    .pincer = {.projectile = Projectile::kSlowFang, .pairs = 6},
    .teleport = {.aimedProjectile = Projectile::kSlowComet,
                 .aimedShots = 3,
                 .fanProjectile = Projectile::kSlowSaw,
                 .fanDelay = 1.4f,
                 .volleys = {{{2, 90}, {3, 120}, {2, 70}}}},
};
constexpr AttackSet kCalmOnNormal{
    .minPatternWait = 1.2f,
    .maxPatternWait = 1.6f,
    .ground = {.pillarsPerRing = 7, .rings = 5},
    .pincer = {.projectile = Projectile::kFastFang, .pairs = 8},
    .teleport = {.aimedProjectile = Projectile::kFastComet,
                 .aimedShots = 5,
                 .fanProjectile = Projectile::kFastSaw,
                 .fanDelay = 1.2f,
                 .volleys = {{{3, 90}, {3, 110}, {2, 80}}}},
};
constexpr AttackSet kRageOnEasy{
    .minPatternWait = 1,
    .maxPatternWait = 1.4f,
    .ground = {.pillarsPerRing = 7, .rings = 6},
    .pincer = {.projectile = Projectile::kSlowFang, .pairs = 10},
    .teleport = {.aimedProjectile = Projectile::kSlowComet,
                 .aimedShots = 4,
                 .fanProjectile = Projectile::kSlowSaw,
                 .fanDelay = 1.2f,
                 .volleys = {{{3, 90}, {3, 100}, {2, 70}}},
                 .restTime = 0.8f},
};
constexpr AttackSet kRageOnNormal{
    .minPatternWait = 0.8f,
    .maxPatternWait = 1.2f,
    .ground = {.pillarsPerRing = 8, .rings = 8},
    .pincer = {.projectile = Projectile::kFastFang, .pairs = 12},
    .teleport = {.aimedProjectile = Projectile::kFastComet,
                 .aimedShots = 6,
                 .fanProjectile = Projectile::kFastSaw,
                 .fanDelay = 1,
                 .volleys = {{{3, 100}, {4, 100}, {3, 100}}},
                 .restTime = 0.5f},
};
// Fewer pillars in a ring than in any of the fighting sets, but as many rings as in the longest of
// them.
constexpr GroundAttack kEndingRings{.pillarsPerRing = 5, .rings = 8};

constexpr Vec2 kIndicatorPosition{5, 60};
constexpr Vec2 kBubblePosition{0, 90};

// Transition numbers for leaveBy(). The loop in withAttacks() must link the attacks in this order.
enum Attack { kGround, kTeleport, kPincer };

class WelcomePlayerGesture : public Greeting {
 public:
  WelcomePlayerGesture()
      : Greeting(EffectId::kHannibalKingGreeting, kBubblePosition, {ani::kIdle, ani::kIdle2}) {}
};

class WakeupState : public BossAction {
  Steps steps() override {
    // Turns once, before the first wait, so a target that walks round the boss during the gesture
    // is not followed.
    faceTarget();
    co_await moreThan(1);
    co_await animation(owner(), ani::kWakeup);
    owner().runAniRepeat(ani::kIdle);
    co_await moreThan(0.2f);
    co_await nextUpdate();
  }

  void onExit() override {
    BossAction::onExit();
    // The steps may be cut off in the middle of the gesture, so the animation is stopped here and
    // not only at their end.
    stopIfPlaying(&owner(), ani::kWakeup);
  }
};

using HPCheckerState = RageGate;

class RageWakeupState : public BossAction {
  static constexpr int kRoars = 3;

  Steps steps() override {
    for (int roar = 0; roar < kRoars; ++roar) {
      co_await animation(owner(), ani::kWakeup2);
      co_await nextUpdate();
    }
    owner().runAniRepeat(ani::kIdle2);
    co_await nextUpdate();
  }

  void update(float dt) override {
    // Unlike the first wake-up, this one keeps turning to the target through all three roars.
    faceTarget();
    BossAction::update(dt);
  }

  void onExit() override {
    BossAction::onExit();
    stopIfPlaying(&owner(), ani::kWakeup2);
  }
};

// Never the same attack twice in a row; no pincer from close by, and no rings from afar.
class AttackPatternIndicator : public TimedBossAction {
 public:
  AttackPatternIndicator(float minWait, float maxWait) : minWait_(minWait), maxWait_(maxWait) {}

 private:
  static constexpr float kNear = 50;
  static constexpr float kFar = 200;

  Steps steps() override {
    co_await moreThan(ZaldMath::getRandom_Float(minWait_, maxWait_));
    leaveBy(choose());
  }

  // A wake-up cut short by a hit may still be playing.
  void onExit() override {
    TimedBossAction::onExit();
    stopIfPlaying(&owner(), ani::kWakeup);
  }

  // In the middle range the rings get 20 of 100, the pincer 50 and the teleport 30, before repeats
  // are ruled out. Up to 50 and beyond 200 there are only two candidates, so while the target
  // stays near, rings and teleport simply alternate, and the roll matters only right after a
  // pincer. At distance 45 with a roll of 60, the teleport is preferred, but the rings come if the
  // teleport was last.
  int choose() {
    const float roll = ZaldMath::getRandom_Float(0, 100);
    const float distance = distanceToTargetFromBody();
    if (distance <= kNear) return thisOrTeleport(kGround, roll <= 30);
    if (distance > kFar) return thisOrTeleport(kPincer, roll <= 40);
    if (roll <= 20) return chooser_.takeUnlessRepeated(kGround, kTeleport, kPincer);
    if (roll <= 70) return chooser_.takeUnlessRepeated(kPincer, kGround, kTeleport);
    return chooser_.takeUnlessRepeated(kTeleport, kGround, kPincer);
  }

  int thisOrTeleport(Attack attack, bool isRolled) {
    return isRolled ? chooser_.takeUnlessRepeated(attack, kTeleport)
                    : chooser_.takeUnlessRepeated(kTeleport, attack);
  }

  float minWait_;
  float maxWait_;
  // A set opens with the rings before this state first runs, so they are entered as the previous
  // attack and the first choice is a different one.
  AttackChooser chooser_{kGround};
};

// Adds the choice and the three attacks. A set opens with the rings, after its prelude if it has one.
template <class P>
P* withAttacks(P* package, const Manner& manner, const AttackSet& set, FSM::State* prelude = nullptr) {
  if (prelude) package->addState(prelude, true);
  auto* choose = package->addState(new AttackPatternIndicator(set.minPatternWait, set.maxPatternWait));
  // Made ahead of the loop because it is needed twice more: to mark the start child when there is
  // no prelude, and as the goal of the prelude.
  FSM::State* ground = groundPhase(manner, set.ground);
  for (FSM::State* attack : {ground, teleportPhase(manner, set.teleport), pincerPhase(manner, set.pincer)}) {
    // Transitions are numbered in the order they are added, whatever the child indices. A prelude
    // moves each child up by one, yet leaveBy(kGround) still finds the rings.
    choose->addNormalTransition(package->addState(attack, attack == ground && !prelude)->index());
    attack->addNormalTransition(choose->index());
  }
  // Nothing leads back to the prelude, so it plays once at the start of the set.
  if (prelude) prelude->addNormalTransition(ground->index());
  return package;
}

}  // namespace
}  // namespace AI::NS_HANNIBAL_KING

namespace AI::Actor {

using namespace NS_HANNIBAL_KING;

FSM::EnginePtr hannibalKing::create_MoveEngine(Monster& owner) {
  return build(owner, &hannibalKing::setupMove);
}

FSM::EnginePtr hannibalKing::create_AttackEngine(Monster& owner) {
  return build(owner, &hannibalKing::setupAttack);
}

FSM::EnginePtr hannibalKing::create_forEnding(Monster& owner) {
  return build(owner, &hannibalKing::setupEnding);
}

void hannibalKing::setupMove() {
  // The king has no pursuit. This state lets any motion die down, and death ends the engine.
  root().addState(new Player::SlowDownAndStopPackage, true)->addEventTransition(FSM::kLeave, Message::DIE);
}

void hannibalKing::setupAttack() {
  enum RootChild { kLife, kDying };
  enum LifeChild { kAsleep, kWelcome, kWakeup, kBattle };
  enum BattleChild { kCalmSet, kRageSet };

  auto* life = root().addState(new LivePhase(EffectId::kHannibalKingIndicator, kIndicatorPosition), true);
  auto* asleep = life->addState(FSM::withChild(new CommonPackage::BossBattleReadyBGM, new sleepState), true);
  auto* welcome = life->addState(new WelcomePlayerGesture);
  auto* wakeup = life->addState(new WakeupState);
  auto* battle = life->addState(new CommonPackage::BossBattleBGM);
  auto* calm = battle->addState(new HPCheckerState, true);
  // The difficulty is asked once, while the engine is built, which is why one setup function
  // serves both.
  setupAttack_Normal(calm, isEasy() ? kCalmOnEasy : kCalmOnNormal);
  setupAttack_Rage(battle->addState(new FSM::Package), isEasy() ? kRageOnEasy : kRageOnNormal);
  addDying(root(), {.duration = 4});

  // Set on the outer phase, so death takes over from sleep, greeting, wake-up or battle alike.
  life->addEventTransition(kDying, Message::DIE);
  wakeOnSightOrHit(*asleep, kWelcome);
  welcome->addNormalTransition(kWakeup);
  wakeup->addNormalTransition(kBattle);
  // Taken when the gate around the calm set ends. No transition leads back, so the rage lasts for
  // the rest of the battle.
  calm->addNormalTransition(kRageSet);
}

// "Normal" means the calm mood here and not the difficulty, since the set passed in may be the
// easy one.
void hannibalKing::setupAttack_Normal(FSM::Package* target, const AttackSet& set) {
  withAttacks(target, kCalm, set);
}

void hannibalKing::setupAttack_Rage(FSM::Package* target, const AttackSet& set) {
  withAttacks(target, kEnraged, set, new RageWakeupState);
}

void hannibalKing::setupEnding() {
  enum LifeChild { kSleep, kWakeup, kRings };

  auto* life = root().addState(new LivePhase(EffectId::kHannibalKingIndicator, kIndicatorPosition), true);
  // Only the trigger wakes the king here. Sight or a hit has no transition, and neither has death,
  // as this engine has no dying state.
  life->addState(new sleepState, true)->addEventTransition(kWakeup, Message::TRIGGER);
  life->addState(new WakeupState)->addNormalTransition(kRings);
  // Uses the same ring attack as the fight, in the calm manner, and leaves once the rings are
  // done, without a chooser to start another.
  life->addState(groundPhase(kCalm, kEndingRings))->addNormalTransition(FSM::kLeave);
}

}  // namespace AI::Actor
