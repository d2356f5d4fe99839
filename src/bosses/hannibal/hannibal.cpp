/*
 * Builds two state machines for one boss, one for walking and one for attacking. The attack
 * machine goes round from a chooser through one of three attack sequences to a rest and back, and
 * the chooser names its pick by the number of an outgoing transition. Counts, angles and delays
 * come from a single Tuning, picked by difficulty while the engine is built and handed to the
 * states that need them. Death ends the walk outright, while in the attack machine it leads from
 * the living phase to a dying state.
 */
#include "bosses/hannibal/hannibal.h"

#include "bosses/hannibal/family.h"
#include "enemies/teleport.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::Actor {
namespace NS_Hannibal {

using namespace Hannibals;

constexpr float kMuzzleDistance = 17;
constexpr float kSecondsUnseen = 0.3f;
constexpr Vec2 kIndicatorPosition{5, 30};
constexpr ActorState::Vibration kDeath{.duration = 1, .explosionInterval = 0.09f, .soundInterval = 0.15f};

// These values are transition numbers for leaveBy(), so their order must match the order in which
// setup() links the three attack phases to the chooser.
enum Attack { kPillars, kZigZag, kTeleport };

using mainPhase = TargetPhase;

class sleepForMoveState : public MonsterPackage {
  void onEvent(const FSM::Event& event) override {
    noticeTarget(event);
    Package::onEvent(event);
  }

  void update(float dt) override {
    // Returns right after the transition, so the package is not updated in a state that it has
    // just left.
    if (isTargetInScene()) return onTransition();
    Package::update(dt);
  }
};

class moveState : public MonsterPackage {
  void update(float dt) override {
    faceTarget();
    Package::update(dt);
  }
};

class PatternIndicateState : public TimedBossAction {
  static constexpr float kNear = 64;

  Steps steps() override {
    co_await animation(owner(), ani::kAttackReady);
    leaveBy(choose());
  }

  // Beyond both 64 and the attack distance the pillars are certain, with no check for repeats.
  // Otherwise the usual attack is the zig-zag below 64 and the pillars from 64 on, and a roll of 7
  // or more prefers the teleport. At distance 40 a roll of 8 asks for the teleport, with the
  // zig-zag as the fallback if that would be a repeat.
  int choose() {
    const float distance = distanceToTarget();
    if (distance >= kNear && distance > attackDistance()) return chooser_.take(kPillars);

    const Attack usual = distance < kNear ? kZigZag : kPillars;
    if (common::ZaldMath::getRandom_Int(1, 10) > 6) return chooser_.takeUnlessRepeated(kTeleport, usual);
    return chooser_.takeUnlessRepeated(usual, kTeleport);
  }

  AttackChooser chooser_;
};

class attackReadyState : public Indicating<TimedBossAction> {
 public:
  explicit attackReadyState(ani::eIdx signal) : signal_(signal) {}

 private:
  Steps steps() override {
    owner().runAniRepeat(ani::kAttack);
    co_await indication(signal_);
  }

  // Puts the indicator back to sleep on leaving, so that the warning does not stay up during the
  // attack it announced.
  void onExit() override {
    TimedBossAction::onExit();
    indicate(ani::kSleep);
  }

  ani::eIdx signal_;
};

// A trail of pillars, each where the target then stands.
class attackState : public PacedAttack {
 public:
  explicit attackState(int pillars) : PacedAttack(ani::kSkill1, pillars, 0.1f) {}

 private:
  void fireRound(int round) override {
    // The position is read anew for each round, so a moving target draws the trail behind it.
    // Without a target the round passes with no pillar, and the count still goes on.
    if (target()) strikeAt(Projectile::kFirePillar, target()->getPosition());
    if (round == 0) playFX(Sound::fx_EnemyFire_02);
  }
};

// Shots on alternate sides of the target, ever further off. The side carries over to the next fan.
class attack2State : public Indicating<TimedBossAction> {
 public:
  explicit attack2State(const hannibal::Tuning& tuning) : tuning_(tuning) {}

 private:
  static constexpr float kInterval = 0.1f;

  Steps steps() override {
    indicate(ani::kSkill2);
    for (int shot = 0; shot < tuning_.attack2ShotCount; ++shot) {
      co_await atLeast(kInterval);
      // The first shot has angle 0 and goes straight at the target. With seven shots and a step of
      // 9, the first fan runs 0, -9, 18, -27, 36, -45, 54 degrees from a direction that is
      // measured again for each shot.
      const float degrees = shot * tuning_.attack2AngleStep;
      const Vec2 muzzle =
          turned(toTarget().normalized() * kMuzzleDistance, isClockwiseNext_ ? -degrees : degrees);
      if (target()) fireOutwards(tuning_.attack2ProjectileIdx, owner().getBodyAreaCenter(), muzzle);
      isClockwiseNext_ = !isClockwiseNext_;
      if (shot == 0) playFX(Sound::fx_EnemyFire_02);
    }
  }

  hannibal::Tuning tuning_;
  // Not reset on entry. Both tunings fire an odd number of shots, so the flag ends a fan flipped
  // and the next one is the mirror image: 0, 9, -18 and so on. An even count would make all fans
  // alike.
  bool isClockwiseNext_ = false;
};

// The two halves of a teleport, in which the view floats above its place.
class Levitation : public TimedBossAction {
 protected:
  // Height is computed from the total time and not added up step by step, so uneven updates do not
  // distort the path. The loop stops at the first update that reaches the given seconds, which may
  // overshoot a little.
  Steps levitate(float from, float speed, float seconds) {
    owner().runAniRepeat(ani::kAttack2);
    owner().initViewPosition();
    for (float clock = 0; clock < seconds;) {
      const float dt = co_await nextUpdate();
      clock += dt;
      owner().setViewPositionY(owner().getViewPosition_origin().y + from + speed * clock);
    }
  }
};

class TeleportMoveReadyState : public Levitation {
 public:
  explicit TeleportMoveReadyState(float seconds) : seconds_(seconds) {}

 private:
  static constexpr float kRiseSpeed = 8;

  Steps steps() override {
    co_await levitate(0, kRiseSpeed, seconds_);
    // The height the rise has nominally reached, so that the vanishing starts where the view
    // hangs: 2 seconds at speed 8 give 16 above the origin, 2.5 seconds give 20.
    const float height = owner().getViewPosition_origin().y + kRiseSpeed * seconds_;
    vanish(owner(), {0, height + owner().getInfo().hitRect.origin.y});
  }

  float seconds_;
};

class TeleportMoveState : public Levitation {
  static constexpr float kHeight = 16;
  static constexpr float kSeconds = 0.5f;

  Steps steps() override {
    reappear(owner());
    if (target()) landBeside(target()->getPosition());
    // Falls from 16 at 32 per second, which takes the half second exactly. An update that ends at
    // 0.51 leaves the view at 16 - 32 * 0.51 = -0.32, so the view position is set up afresh
    // afterwards.
    co_await levitate(kHeight, -kHeight / kSeconds, kSeconds);
    owner().initViewPosition();
    owner().runAniRepeat(ani::kAttack);
  }

  // The second, wider search runs only if the first finds no free cell. If both come back empty,
  // the boss is not placed anew and comes down where it is.
  void landBeside(Vec2 point) const {
    std::vector<GridCell> cells = freeCellsAround(point, 1);
    if (cells.empty()) cells = freeCellsAround(point, 2, 2);
    if (!cells.empty())
      placeAt(owner(), Play::getPlayZone()->gridIdxToPosition(common::FreshRandom().pick(cells)));
  }
};

class attack3State : public Indicating<ConvergingFan> {
 public:
  explicit attack3State(const hannibal::Tuning& tuning)
      : Indicating(ConvergingFan::Tuning{tuning.attack3ProjectileIdx, tuning.attack3ShotCount,
                                         tuning.attack3Spread, kMuzzleDistance}) {}

 private:
  void onEnter() override {
    indicate(ani::kSkill2);
    owner().runAniRepeat(ani::kAttack);
    ConvergingFan::onEnter();
  }
};

class attackEndState : public RestState {
 public:
  explicit attackEndState(float seconds) : RestState({ani::kAttackEnd, ani::kIdle, seconds}) {}

 private:
  void onExit() override {
    RestState::onExit();
    owner().runAniRepeat(ani::kIdle);
  }
};

FSM::State* pillarPhase(const hannibal::Tuning& tuning) {
  return inSequence(new attackPhase,
                    {new Pause(tuning.attack1ReadyDelay), new attackReadyState(ani::kSkill1Ready),
                     new attackState(tuning.targetShotCount)});
}

FSM::State* zigZagPhase(const hannibal::Tuning& tuning) {
  // The names count the children in the list below. repeatFrom() gets kFan as a position, so a
  // step added before the fan must be added here too, or the repeat would start at the wrong
  // child.
  enum Child { kWait, kReady, kFan };
  return inSequence(new attackPhase,
                    {new Pause(tuning.attack2ReadyDelay), new attackReadyState(ani::kSkill2Ready),
                     new attack2State(tuning), repeatFrom(kFan, tuning.attack2RepeatCount)});
}

FSM::State* teleportPhase(const hannibal::Tuning& tuning) {
  enum Child { kRise, kUnseen, kFall, kFan };
  return inSequence(
      new TeleportAttackPhase,
      {new TeleportMoveReadyState(tuning.teleportRiseTime), new Pause(kSecondsUnseen), new TeleportMoveState,
       new attack3State(tuning), repeatFrom(kFan, tuning.attack3RepeatCount)});
}

}  // namespace NS_Hannibal

using namespace NS_Hannibal;

FSM::EnginePtr hannibal::createMoveEngine(Monster& owner) { return build(owner, &hannibal::setupMove); }

FSM::EnginePtr hannibal::createAttackEngine(Monster& owner) {
  return buildForDifficulty(owner, &hannibal::setup_forEasy, &hannibal::setup_forNormal);
}

// Compared with normal, the fans have fewer shots but a wider step, so they open about as far: the
// last zig-zag shot is at 4 * 13 = 52 degrees here and at 6 * 9 = 54 there.
void hannibal::setup_forEasy() {
  setup({.targetShotCount = 5,
         .attack1ReadyDelay = 0.2f,
         .attack2ProjectileIdx = Projectile::kSlowShot,
         .attack2ShotCount = 5,
         .attack2AngleStep = 13,
         .attack2RepeatCount = 3,
         .attack2ReadyDelay = 0.2f,
         .attack3ProjectileIdx = Projectile::kSlowShot,
         .attack3ShotCount = 4,
         .attack3Spread = 5,
         .attack3RepeatCount = 3,
         .teleportRiseTime = 2.5f,
         .restTime = 2});
}

void hannibal::setup_forNormal() {
  setup({.targetShotCount = 7,
         .attack1ReadyDelay = 0,
         .attack2ProjectileIdx = Projectile::kFastShot,
         .attack2ShotCount = 7,
         .attack2AngleStep = 9,
         .attack2RepeatCount = 3,
         .attack2ReadyDelay = 0,
         .attack3ProjectileIdx = Projectile::kFastShot,
         .attack3ShotCount = 5,
         .attack3Spread = 8,
         .attack3RepeatCount = 3,
         .teleportRiseTime = 2,
         .restTime = 1.5f});
}

void hannibal::setupMove() {
  enum LifeChild { kSleep, kMain };
  enum MainChild { kMove, kKnockback };

  auto* life = root().addState(new FSM::Package, true);
  auto* sleep = life->addState(new sleepForMoveState, true);
  auto* main = life->addState(new mainPhase);
  auto* move = main->addState(chasing(new moveState), true);
  auto* knockback = main->addState(new ActorState::KnockbackState);

  // Set on the outer package, so that death ends this engine from sleep, pursuit or knockback
  // alike.
  life->addEventTransition(FSM::kLeave, Message::DIE);
  sleep->addNormalTransition(kMain);
  main->addNormalTransition(kSleep);
  move->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kMove);
}

void hannibal::setup(const Tuning& tuning) {
  enum RootChild { kLife, kDying };
  enum MainChild { kIndicate, kPillarPhase, kZigZagPhase, kTeleportPhase, kRest };

  auto* life = root().addState(new LivePhase(EffectId::kHannibalIndicator, kIndicatorPosition), true);
  auto* main = addSleepAndBattle(*life, new sleepState);
  auto* indicate = main->addState(new PatternIndicateState, true);
  for (FSM::State* attack : {pillarPhase(tuning), zigZagPhase(tuning), teleportPhase(tuning)}) {
    indicate->addNormalTransition(main->addState(attack)->index());
    // The rest state is added after this loop, but its index is already settled: the chooser is 0,
    // the attacks are 1 to 3, and the rest is 4.
    attack->addNormalTransition(kRest);
  }
  auto* rest = main->addState(new attackEndState(tuning.restTime));
  addDying(root(), kDeath);

  life->addEventTransition(kDying, Message::DIE);
  rest->addNormalTransition(kIndicate);
}

}  // namespace AI::Actor
