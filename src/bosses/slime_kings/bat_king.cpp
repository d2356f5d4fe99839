/*
 * Builds a boss who sleeps, wakes, shows his anger and then fights in two phases, calm and rage.
 * Each phase opens with a move of its own and then loops through idling, a jump, the choice of a
 * pattern and the pattern itself. Shots come in volleys of a duck, a spring and the bullets,
 * repeated by counters. Many states change the scale of the same node, so each volley is wrapped
 * in a package that gives him his shape back. Numbers depend on difficulty and phase, and are
 * copied into the states when the tree is built.
 */
#include "bosses/slime_kings/bat_king.h"

#include <algorithm>

#include "bosses/slime_kings/bat_king_jump.h"
#include "bosses/slime_kings/shared_states.h"
#include "enemies/teleport.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::Actor {
namespace {

using namespace SlimeKing;
using BatKing::NormalAttackPhase;
using common::ZaldMath;
// The share of hit points handed to the gate that ends the calm phase.
constexpr float kRageShare = 0.35f;
constexpr Vec2 kMouth{0, 25};
constexpr float kMuzzleDistance = 30;
constexpr Vec2 kUp{0, 1};

// Has no end of its own. The timer in setup() moves him on after half a second.
class AngryGestureState : public MonsterPackage {
  void onEnter() override {
    owner().runAniOnce(ani::kIdle);
    exclaim(owner(), EffectId::kAngerBubble, {0, 72});
    Package::onEnter();
  }
};

// Leaves the way of the pattern that it draws, which is never the last one again.
class PatternSelectPhase : public MonsterPackage {
 public:
  explicit PatternSelectPhase(int summonEnemyLimit) : summonEnemyLimit_(summonEnemyLimit) {}

 private:
  // These are exit numbers, not child indexes. Both phases add their transitions in this order; in
  // the rage kRings stands for pattern A, kSpreads for pattern B and kSummon for the double
  // summon.
  enum Pattern { kRings, kSpreads, kSummon };

  void onEnter() override {
    const int roll = ZaldMath::getRandom_Int(1, 9);
    if (roll <= 3) {
      chooser_.takeUnlessRepeated(kRings, kSpreads, kSummon);
    } else if (roll <= 6) {
      chooser_.takeUnlessRepeated(kSpreads, kRings, kSummon);
    } else if (chooser_.last() != kSummon && hasRoomForMore()) {
      chooser_.take(kSummon);
    } else {
      chooser_.take(ZaldMath::getRandom_Bool() ? kRings : kSpreads);
    }
  }

  // The choice is already made in onEnter(), so the state is left on its first update.
  void update(float) override { onTransition(chooser_.last()); }

  bool hasRoomForMore() const {
    // Without a play zone the answer is no. The limit itself still counts as room: with a limit of
    // 3, a count of 3 allows a summon and 4 does not.
    return Play::getPlayZone() && Play::getPlayZone()->getEnemyCount() <= summonEnemyLimit_;
  }

  int summonEnemyLimit_;
  AttackChooser chooser_;
};

// He ducks and then springs up tall, and stays so until the volley is over.
class FireBulletReadyState : public TimedBossAction {
 public:
  explicit FireBulletReadyState(ani::eIdx pose) : pose_(pose) {}

 private:
  static constexpr float kDuckTime = 0.25f;

  Steps steps() override {
    // The horizontal scale may be negative when he is mirrored. All later sizes are multiples of
    // this one, so he keeps his facing.
    const Vec2 rest{owner().getScaleX(), owner().getScaleY()};
    owner().runAniOnce(pose_);
    for (float clock = 0; clock < kDuckTime;) {
      clock += co_await nextUpdate();
      // Capped, because the last update usually overshoots. Halfway, at 0.125 seconds, he is 1.045
      // times as wide and 0.95 times as high.
      const float progress = std::min(clock / kDuckTime, 1.f);
      owner().setScale(rest.x * (1 + 0.09f * progress), rest.y * (1 - 0.1f * progress));
    }
    co_await nextUpdate();
    // Measured from the shape at rest and not from the duck, and reached in one jump. It is not
    // undone here: the package around the volley does that after the shots.
    owner().setScale(rest.x * 0.8f, rest.y * 1.4f);
  }

  ani::eIdx pose_;
};

// Each sweep starts about opposite the last.
class fireBulletLikeCircleShapeState : public RingSweep {
 public:
  fireBulletLikeCircleShapeState(int projectile, int bullets)
      : RingSweep(bullets, kInterval), projectile_(projectile) {}

 private:
  static constexpr float kInterval = 0.05f;

  void aim() override {
    RingSweep::aim();
    // Three radians are about 172 degrees. The value is not reset on entry, so it carries on from
    // one volley to the next.
    startRadians_ = startRadians_ < 360 ? startRadians_ + 3 : 0;
  }

  void fireRound(int shot) override {
    const float degrees = clockwiseDegrees(shot);
    // The same vector gives the starting point, 30 away from the mouth, and the direction, so each
    // bullet flies straight away from the mouth.
    const Vec2 offset = turned(kUp, -degrees).rotated(startRadians_) * kMuzzleDistance;
    fire({.projectile = projectile_,
          .position = owner().getPosition() + kMouth + offset,
          .direction = offset,
          .angle = degrees + startRadians_});
  }

  int projectile_;
  float startRadians_ = 0;
};

class fireBulletLikeGatlingState : public ConvergingFan {
 public:
  using ConvergingFan::ConvergingFan;

 private:
  // Moves the origin of the fan to the mouth, the point the ring sweep uses as well.
  Vec2 origin() const override { return owner().getPosition() + kMouth; }
};

class SwellingAction : public ShapeAction {
 protected:
  // Grows for a while at so much a second, up to a limit, and holds that size until the time is over.
  Steps swell(Vec2 rate, Vec2 limit, float growTime, float seconds) {
    // Each size is worked out from the shape at rest and the clock, not added to the last one, so
    // uneven updates cause no drift. With the summoning values the width reaches its limit of 0.05
    // after about 0.83 seconds and the height its 0.11 after about 0.92, both within the growth
    // time of 1 second. He then holds that size until 1.2 seconds have passed.
    for (float clock = 0; clock <= seconds;) {
      clock += co_await nextUpdate();
      if (clock < growTime)
        setShape(restShape() + Vec2{std::min(rate.x * clock, limit.x), std::min(rate.y * clock, limit.y)});
    }
    setShape(restShape());
  }
};

// He swells, and throws two eggs.
class SummonActionState : public SwellingAction {
 public:
  SummonActionState(ani::eIdx readyPose, ani::eIdx throwPose, bool throwsMirrored)
      : readyPose_(readyPose), throwPose_(throwPose), throwsMirrored_(throwsMirrored) {}

 private:
  static constexpr Vec2 kSwellRate{0.06f, 0.12f};
  static constexpr Vec2 kSwellLimit{0.05f, 0.11f};

  Steps steps() override {
    owner().runAniOnce(readyPose_);
    co_await swell(kSwellRate, kSwellLimit, 1, 1.2f);
    // The facing comes from the constructor and not from where the hero stands. In the rage two of
    // these actions run in a row, one to each side, for up to four eggs.
    setMirrored(&owner(), throwsMirrored_);
    owner().runAniOnce(throwPose_);

    float clock = 0;
    while (clock <= 0.1f) clock += co_await nextUpdate();
    throwEgg();
    throwEgg();
    playFX(Sound::fx_EnemyFire_01);
    // The time already spent before the throw is taken off, so the whole pose lasts about 0.7
    // seconds. If the first wait ended at 0.112, then 0.588 remain.
    co_await moreThan(0.7f - clock);
    co_await nextUpdate();
  }

  // The angle counts as radians, so an egg may fly any way.
  void throwEgg() const {
    // Looks for a spot for each egg by itself. If there is none, that egg is left out and the
    // action goes on.
    if (const std::optional<Vec2> from = freeSpotNear(owner().getBodyAreaCenter(), MoveType::kGround))
      throwSummon(Projectile::kSlimeEgg, *from,
                  kUp.rotated(static_cast<float>(common::FreshRandom().nextDouble(45, 315))));
  }

  ani::eIdx readyPose_;
  ani::eIdx throwPose_;
  bool throwsMirrored_;
};

// He thrashes from side to side, and puffs himself up.
class RageGestureState : public SwellingAction {
  // An odd number leaves him facing the other way after the last flip. The second call of brood()
  // turns him back before he swells.
  static constexpr int kThrashes = 5;
  static constexpr Vec2 kSwellRate{0.07f, 0.13f};
  static constexpr Vec2 kSwellLimit{0.06f, 0.12f};

  Steps steps() override {
    brood();
    // With the thrashes, the pause and the swelling the gesture takes about 0.7 + 0.5 + 0.5 + 2 =
    // 3.7 seconds.
    co_await atLeast(0.7f);
    for (int thrash = 0; thrash < kThrashes; ++thrash) {
      co_await atLeast(0.1f);
      owner().runAniOnce(ani::kSkill2);
      owner().setScaleX(-owner().getScaleX());
    }
    co_await atLeast(0.5f);
    co_await nextUpdate();
    brood();
    co_await swell(kSwellRate, kSwellLimit, 1.2f, 2);
    co_await nextUpdate();
  }

  void brood() const {
    owner().runAniOnce(ani::kSkill2Ready);
    setMirrored(&owner(), false);
  }
};

using WakeupPhase = CommonPackage::AnimationOnce;
using HPCheckerState = RageGate;
using IdleState = PoseState;
using ScaleRecoveryPackage = KeepsShape<SequencePhase>;
using CommonPackage::OnEnterCounter;

// Makes the volleys of one phase: each a duck and a spring, and then the shots, after which the king gets his
// shape back.
struct Volleys {
  FSM::State* ring(int bullets) const {
    return volley(new fireBulletLikeCircleShapeState(projectile, bullets));
  }

  FSM::State* spread(int bullets, float degrees) const {
    return volley(new fireBulletLikeGatlingState({projectile, bullets, degrees, kMuzzleDistance}));
  }

  FSM::State* volley(FSM::Package* shots) const {
    // The two states share one package, so the tall shape of the spring lasts through the shots
    // and is given up only when the package ends.
    return inSequence(new ScaleRecoveryPackage, {braking(new FireBulletReadyState(pose)), braking(shots)});
  }

  int projectile;
  ani::eIdx pose;
};

// So many volleys of one kind and then so many of another, after which the king gets his shape back.
FSM::State* twoVolleys(FSM::State* first, int firstRepeat, FSM::State* second, int secondRepeat) {
  // The indexes follow the order of the list below. The counters are never named in a transition
  // here, but they have to stay in the enum to keep kSecond at 2.
  enum Child { kFirst, kFirstCounter, kSecond, kSecondCounter };
  return inSequence(new ScaleRecoveryPackage,
                    {first, repeatFrom(kFirst, firstRepeat), second, repeatFrom(kSecond, secondRepeat)});
}

}  // namespace

FSM::EnginePtr slimeOfBatKing::create(Monster& owner) { return build(owner, &slimeOfBatKing::setup); }

void slimeOfBatKing::setup() {
  // All three enums are child indexes and have to match the order in which the states are added
  // below.
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kWakeup, kAngry, kFight };
  enum FightChild { kCalm, kRage };

  auto* life = root().addState(new CommonPackage::BossBattleReadyBGM, true);
  auto* sleep = life->addState(braking(new SleepPhase), true);
  auto* wakeup = life->addState(braking(new WakeupPhase(ani::kWakeup)));
  auto* angry = life->addState(braking(new AngryGestureState));
  auto* fight = life->addState(new CommonPackage::BossBattleBGM);
  auto* calm = fight->addState(new HPCheckerState(kRageShare), true);
  auto* rage = fight->addState(new FSM::Package);
  // Read once while the tree is built, so the difficulty of a living boss does not change.
  if (isEasy()) {
    setupPhase1(calm, {.projectileIdx = Projectile::kSlowShot,
                       .idleTime = 2,
                       .landingRestTime = 3,
                       .summonEnemyLimit = 3,
                       .ringBulletCount = 10,
                       .ringRepeat = 2,
                       .spreadBulletCount = 5,
                       .spreadRepeat = 3});
    // The spreadB and spreadC values make up pattern B: first a wide fan of 80 degrees, then a
    // narrow one of 5 that comes almost in a line.
    setupPhase2(rage, {.projectileIdx = Projectile::kSlowShot,
                       .idleTime = 2,
                       .landingRestTime = 1,
                       .summonEnemyLimit = 7,
                       .ringBulletCount = 14,
                       .ringRepeat = 2,
                       .spreadBulletCount = 7,
                       .spreadRepeat = 2,
                       .spreadBBulletCount = 8,
                       .spreadBRepeat = 2,
                       .spreadBAngle = 80,
                       .spreadCBulletCount = 5,
                       .spreadCRepeat = 2,
                       .spreadCAngle = 5});
  } else {
    setupPhase1(calm, {.projectileIdx = Projectile::kFastShot,
                       .idleTime = 1,
                       .landingRestTime = 2,
                       .summonEnemyLimit = 7,
                       .ringBulletCount = 14,
                       .ringRepeat = 3,
                       .spreadBulletCount = 7,
                       .spreadRepeat = 3});
    // The summon limit rises to 13, so he goes on summoning in a much fuller zone than in the calm
    // phase, where it is 7.
    setupPhase2(rage, {.projectileIdx = Projectile::kFastShot,
                       .idleTime = 1,
                       .landingRestTime = 0.6f,
                       .summonEnemyLimit = 13,
                       .ringBulletCount = 18,
                       .ringRepeat = 2,
                       .spreadBulletCount = 11,
                       .spreadRepeat = 2,
                       .spreadBBulletCount = 10,
                       .spreadBRepeat = 3,
                       .spreadBAngle = 60,
                       .spreadCBulletCount = 7,
                       .spreadCRepeat = 2,
                       .spreadCAngle = 5});
  }
  addDying(root());

  // Belongs to life as a whole, so death can take him from his sleep and from either phase.
  life->addEventTransition(kDying, Message::DIE);
  wakeOnSightOrHit(*sleep, kWakeup);
  wakeup->addNormalTransition(kAngry);
  angry->addTimerTransition(kFight, 0.5f);
  // The only way between the two phases; the rage has no transition back.
  calm->addNormalTransition(kRage);
}

// Opens with a summon that goes through neither the choice nor its check for room. After that each
// round runs from the idle state to the jump, the choice and a pattern. The summon is both the
// opening and the third pattern, so it is one state with two ways in.
void slimeOfBatKing::setupPhase1(FSM::Package* phase, const Phase1& tuning) {
  enum Child { kSummon, kIdle, kJump, kSelect, kRings, kRingCounter, kSpreads, kSpreadCounter };
  constexpr float kSpreadDegrees = 60;
  const Volleys volleys{tuning.projectileIdx, ani::kIdle};

  auto* summon =
      phase->addState(braking(new SummonActionState(ani::kSkill1Ready, ani::kSkill1, false)), true);
  auto* idle = phase->addState(new IdleState(ani::kIdle));
  auto* jump = phase->addState(new NormalAttackPhase({.windUpTime = 1.5f,
                                                      .landingRestTime = tuning.landingRestTime,
                                                      .windUpPose = ani::kAttackReady,
                                                      .flyPose = ani::kAttack,
                                                      .restPose = ani::kIdle}));
  auto* select = phase->addState(new PatternSelectPhase(tuning.summonEnemyLimit));
  auto* rings = phase->addState(volleys.ring(tuning.ringBulletCount));
  auto* ringCounter = phase->addState(new OnEnterCounter(tuning.ringRepeat));
  auto* spreads = phase->addState(volleys.spread(tuning.spreadBulletCount, kSpreadDegrees));
  auto* spreadCounter = phase->addState(new OnEnterCounter(tuning.spreadRepeat));

  summon->addNormalTransition(kIdle);
  idle->addTimerTransition(kJump, tuning.idleTime);
  jump->addNormalTransition(kSelect);
  // The order is that of PatternSelectPhase::Pattern and not of the child indexes: exit 0 leads to
  // child 4, exit 1 to child 6 and exit 2 to child 0.
  for (const Child pattern : {kRings, kSpreads, kSummon}) select->addNormalTransition(pattern);
  rings->addNormalTransition(kRingCounter);
  // The counter has two ways out, and their order matters: the first goes back for another volley,
  // the second on to the idle state. The spread counter below is wired in the same way.
  ringCounter->addNormalTransition(kRings);
  ringCounter->addNormalTransition(kIdle);
  spreads->addNormalTransition(kSpreadCounter);
  spreadCounter->addNormalTransition(kSpreads);
  spreadCounter->addNormalTransition(kIdle);
}

// Opens with the rage gesture, which no later transition leads back to. The patterns repeat their
// volleys inside their own packages, so this phase needs no counters among its children and each
// pattern goes straight back to the idle state.
void slimeOfBatKing::setupPhase2(FSM::Package* phase, const Phase2& tuning) {
  enum Child { kRageGesture, kIdle, kJump, kSelect, kPatternA, kPatternB, kDoubleSummon };
  constexpr float kSpreadADegrees = 90;
  const Volleys volleys{tuning.projectileIdx, ani::kAttack2Ready};
  const auto summon = [](bool mirrored) {
    return braking(new SummonActionState(ani::kSkill2Ready, ani::kSkill2, mirrored));
  };

  auto* rageGesture = phase->addState(braking(new RageGestureState), true);
  auto* idle = phase->addState(new IdleState(ani::kAttack2Ready));
  auto* jump = phase->addState(new NormalAttackPhase({.windUpTime = 0.5f,
                                                      .landingRestTime = tuning.landingRestTime,
                                                      .windUpPose = ani::kAttack2Ready,
                                                      .flyPose = ani::kAttack2,
                                                      .restPose = ani::kAttack2Ready}));
  auto* select = phase->addState(new PatternSelectPhase(tuning.summonEnemyLimit));
  // Rings first and then fans of 90 degrees. On easy that means 14 bullets a ring and 7 a fan.
  auto* patternA = phase->addState(twoVolleys(volleys.ring(tuning.ringBulletCount), tuning.ringRepeat,
                                              volleys.spread(tuning.spreadBulletCount, kSpreadADegrees),
                                              tuning.spreadRepeat));
  auto* patternB = phase->addState(
      twoVolleys(volleys.spread(tuning.spreadBBulletCount, tuning.spreadBAngle), tuning.spreadBRepeat,
                 volleys.spread(tuning.spreadCBulletCount, tuning.spreadCAngle), tuning.spreadCRepeat));
  // Spelled out as FSM::State* because the braced list in the loop below needs all three pointers
  // to be of one type.
  FSM::State* doubleSummon =
      phase->addState(inSequence(new ScaleRecoveryPackage, {summon(false), summon(true)}));

  rageGesture->addNormalTransition(kIdle);
  idle->addTimerTransition(kJump, tuning.idleTime);
  jump->addNormalTransition(kSelect);
  for (FSM::State* pattern : {patternA, patternB, doubleSummon}) {
    // The order of the list fixes the exits: 0 for pattern A, 1 for pattern B and 2 for the double
    // summon.
    select->addNormalTransition(pattern->index());
    pattern->addNormalTransition(kIdle);
  }
}

}  // namespace AI::Actor
