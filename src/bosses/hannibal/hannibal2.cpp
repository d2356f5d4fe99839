/*
 * Runs a boss that hovers, stalks its target while it makes up its mind, and then carries out
 * either a chain of charges or a standing series of throws before it decides again. The states of
 * the charge chain talk through the blackboard. The state before a charge stores the goal on its
 * way out, the charge reads it when it starts and stores its own heading when it ends, and the
 * check that follows compares this heading with the target's direction. That order must hold, or a
 * charge would run to an old goal.
 */
#include "bosses/hannibal/hannibal2.h"

#include <algorithm>

#include "framework/random.h"
#include "framework/ray.h"

namespace AI::Actor {
namespace NS_HANNIBAL2 {

using common::ZaldMath;
using CommonPackage::AnimationOnce;
using Player::SlowDownAndStopPackage;

using SleepPhase = SleepState;
using MainPhase = TargetPhase;
using AttackPhase = SequencePhase;

constexpr ActorState::Vibration kDeath{.duration = 1.2f, .explosionInterval = 0.1f, .soundInterval = 0.13f};

// Bobs up and down over its shadow.
class LivePhase : public MonsterPackage {
  static constexpr float kHeight = 5;

  void onEnter() override {
    castShadow();
    isRising_ = true;
    Package::onEnter();
  }

  // Moves 10 units a second over a height of 5, so half a second each way. The step is clamped to
  // the limit, and the turn comes at the next update, which finds the view exactly there.
  void update(float dt) override {
    const float low = owner().getViewPosition_origin().y;
    const float high = low + kHeight;
    const float y = owner().getViewPositionY();
    if (isRising_ ? y >= high : y <= low) isRising_ = !isRising_;
    const float step = 2 * kHeight * dt;
    owner().setViewPositionY(isRising_ ? std::min(y + step, high) : std::max(y - step, low));
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    // The height may be anywhere in the bob at this point, so the view goes back to its origin for
    // whatever state comes next.
    owner().setViewPositionY(owner().getViewPosition_origin().y);
  }

  bool isRising_ = true;
};

// Further hits push it away from the first attacker.
class DamagedState : public ShoveState {
  void onEvent(const FSM::Event& event) override {
    // Starts the push over without leaving the state. The qualified call runs the entry of
    // KnockbackState directly and passes over anything that a class between might add to it.
    if (event.message == Message::DAMAGED) KnockbackState::onEnter();
    State::onEvent(event);
  }
};

// Gives a package its start child, from which a hit pushes the boss for a moment.
template <class P>
P* withPushable(P* package, FSM::State* child) {
  package->addState(child, true);
  // The transitions use the indices that addState() gave out, so this works whatever the package
  // already holds. Only the child is exchanged by a hit, and steps that run in the package itself
  // carry on.
  auto* pushed = package->addState(new DamagedState);
  child->addEventTransition(pushed->index(), Message::DAMAGED);
  pushed->addNormalTransition(child->index());
  return package;
}

// A slow pursuit, in which it turns to the target twice a second.
class Stalking : public BossAction {
 protected:
  void onEnter() override {
    facing_.prime();
    BossAction::onEnter();
  }

  void update(float dt) override {
    if (facing_.tick(dt)) faceTarget();
    BossAction::update(dt);
  }

  void onExit() override {
    BossAction::onExit();
    // The stalking states slow the boss to 0.1 or 0.2 in their steps. Without this reset the low
    // rate would carry over into the charge or throw that follows.
    setSpeedRate(1);
  }

 private:
  Interval facing_{0.5f};
};

// Chooses the charges two times in three, but no attack more than three times in a row.
class PatternIndicatorState : public Timed<Stalking> {
 public:
  explicit PatternIndicatorState(const hannibal2::Tuning& tuning) : tuning_(tuning) {
    withPushable(this, new CommonPackage::followWithAStar);
  }

 private:
  // The values number the transitions that setup() adds to this state, charges first.
  enum Attack { kCharges, kPairs };

  Steps steps() override {
    owner().runAniRepeat(ani::kIdle);
    setSpeedRate(0.1f);
    co_await atLeast(ZaldMath::getRandom_Float(tuning_.minDecisionTime, tuning_.maxDecisionTime));

    Attack choice = ZaldMath::getRandom_Int(1, 100) > 65 ? kPairs : kCharges;
    // Counts repeats after the first use, so 2 means three in a row: pairs chosen again and again
    // give 0, 1, 2, and the fourth becomes charges. As last_ starts as kCharges, an opening charge
    // already counts as 1, and a third one in a row at the very start is turned into pairs.
    if (choice == last_ && repeats_ > 1) choice = choice == kPairs ? kCharges : kPairs;
    repeats_ = choice == last_ ? repeats_ + 1 : 0;
    last_ = choice;
    leaveBy(choice);
  }

  hannibal2::Tuning tuning_;
  Attack last_ = kCharges;
  int repeats_ = 0;
};

// Comes before a charge, which heads for where the target stood as this state ended.
template <class Base>
class Sighting : public Base {
 protected:
  // False without a target as well as behind a blocking object, so callers need no null check of
  // their own.
  bool seesTarget() const {
    constexpr unsigned kBlocksSight = FilterBit::kAnyWall | FilterBit::kMapObject | FilterBit::kWallLike;
    const Node* target = this->target();
    return target && !zald::isRayBlocked(this->owner().getPosition(), target->getPosition(), kBlocksSight);
  }

  void onExit() override {
    Base::onExit();
    // Runs on each exit, so the second and third charges get a fresh goal from the check before
    // them, just as the first gets one from the approach.
    this->blackboard().set(Key::kTargetPosition, this->owner().getPosition() + this->toTarget());
  }
};

class FollowState : public Sighting<Stalking> {
  static constexpr float kLeastSeconds = 2;

  Steps steps() override {
    setSpeedRate(0.2f);
    co_await animation(owner(), ani::kSkill1Ready);
    owner().runAniRepeat(ani::kSkill1Idle);
    co_await moreThan(kLeastSeconds);
    // There is no time limit here. The boss goes on stalking until the target is in range and in
    // view at the same moment.
    co_await until([this] { return distanceToTarget() <= attackDistance() && seesTarget(); });
  }

  void onExit() override {
    Sighting::onExit();
    owner().runAniRepeat(ani::kSkill1Idle);
  }
};

class ChehckOfAttackPossiblity : public Sighting<MonsterPackage> {
  // The order must match the two transitions that chargePhase() gives each check: the next charge
  // first, the break-off second.
  enum Verdict { kChargeAgain, kBreakOff };
  // The cosine of 150 degrees.
  static constexpr float kBehind = -0.866f;

  void onEnter() override {
    owner().runAniRepeat(ani::kSkill1Ready);
    setSpeedRate(0.1f);
    Package::onEnter();
  }

  void onExit() override {
    Sighting::onExit();
    setSpeedRate(1);
  }

  void update(float) override {
    const Vec2 lastCharge = blackboard()[Key::kLastSkillDir].getVec2Value();
    // Both vectors have length 1 or 0, so the dot product is the cosine of the angle between them.
    // After a charge along (1, 0), a target in direction (-0.9, 0.44) gives -0.9 and counts as
    // behind, while one straight to the side gives 0 and does not. The verdict falls on the first
    // update, so this state lasts no longer.
    const bool isBehind = toTarget().normalized().dot(lastCharge) < kBehind;
    onTransition(isBehind || !seesTarget() ? kBreakOff : kChargeAgain);
  }
};

// A charge, which ends with saws from the flanks that cross its path further on.
class SkillState1 : public TimedBossAction {
 public:
  enum class Flank { kFirst, kSecond, kBoth };

  SkillState1(Flank flank, float chargeTime, const hannibal2::Tuning& tuning)
      : flank_(flank), chargeTime_(chargeTime), tuning_(tuning) {}

 private:
  static constexpr float kFlankDegrees = 60;
  static constexpr float kFlankDistance = 40;
  static constexpr float kCrossingDistance = 80;

  Steps steps() override {
    const Vec2 goal = blackboard()[Key::kTargetPosition].getVec2Value();
    // Fixed once, before the movement starts. The charge does not home in, and a target that moves
    // away in time is missed.
    const Vec2 heading = (goal - owner().getPosition()).normalized();
    owner().runAniRepeat(ani::kSkill1);
    face(&owner(), owner().getPositionX(), goal.x);

    for (float clock = 0; clock <= chargeTime_;) {
      const float dt = co_await nextUpdate();
      owner().steer(heading * owner().moveSpeed, owner().acceleration, dt);
      clock += dt;
    }

    // The sign follows the way the boss faces, so that the first flank is mirrored along with it.
    // The two tests below exclude the opposite flank instead of asking for their own, which lets
    // kBoth pass both.
    const float degrees = owner().getScaleX() > 0 ? -kFlankDegrees : kFlankDegrees;
    if (flank_ != Flank::kSecond) throwSaw(heading, degrees);
    if (flank_ != Flank::kFirst) throwSaw(heading, -degrees);
    playFX(Sound::fx_EnemyFire_01);
    blackboard().set(Key::kLastSkillDir, heading);
  }

  void throwSaw(Vec2 heading, float degrees) const {
    // With no heading, as when the goal is the boss's own position, there is neither a flank nor a
    // path to cross.
    if (heading == Vec2{}) return;
    // The saw starts 40 out to the side and aims at the point 80 ahead of the centre. For a
    // heading of (1, 0) and a flank of about (20, 34.6), the direction is (60, -34.6), which meets
    // the path at (80, 0).
    const Vec2 flank = turned(heading, degrees) * kFlankDistance;
    fire({.projectile = tuning_.projectileIdx,
          .position = owner().getHitAreaCenter() + flank,
          .direction = heading * kCrossingDistance - flank});
  }

  Flank flank_;
  float chargeTime_;
  hannibal2::Tuning tuning_;
};

// Three fans.
class SkillState2 : public BossAction {
 public:
  explicit SkillState2(const hannibal2::Tuning& tuning) : tuning_(tuning) {}

 private:
  // One wait before each fan, so the fans come about 0.1, 0.7 and 1.1 seconds after the ready
  // animation. The same index picks the fan from the tuning, which must therefore hold at least as
  // many volleys.
  static constexpr std::array kWaits{0.1f, 0.6f, 0.4f};

  Steps steps() override {
    co_await animation(owner(), ani::kSkill2Ready);
    owner().runAniRepeat(ani::kSkill2);
    for (size_t volley = 0; volley < kWaits.size(); ++volley) {
      co_await moreThan(kWaits[volley]);
      const Hannibals::Fan& fan = tuning_.volleys[volley];
      fireFan(tuning_.projectileIdx, owner().getBodyAreaCenter(), fan.count, fan.spreadDegrees);
      playFX(Sound::fx_EnemyFire_02);
    }
    co_await nextUpdate();
  }

  void onExit() override {
    BossAction::onExit();
    owner().runAniRepeat(ani::kSkill2);
  }

  hannibal2::Tuning tuning_;
};

// Two single saws, and then four pairs.
class SkillState3 : public TimedBossAction {
 public:
  explicit SkillState3(const hannibal2::Tuning& tuning) : tuning_(tuning) {}

 private:
  struct Throw {
    float wait;
    float degrees;
    bool isPair;
    std::optional<Sound> sound;
  };
  // Waits count from the previous throw, so the throws fall at about 1.5, 2.5, 2.8, 3.1, 3.4 and
  // 3.7 seconds. An entry with an empty sound is silent, which gives one sound to every two pairs.
  static constexpr Throw kThrows[] = {
      {1.5f, 10, false, Sound::fx_EnemyFire_01}, {1, -10, false, Sound::fx_EnemyFire_01},
      {0.3f, 20, true, Sound::fx_EnemyFire_02},  {0.3f, -10, true, {}},
      {0.3f, 30, true, Sound::fx_EnemyFire_02},  {0.3f, 5, true, {}},
  };

  Steps steps() override {
    owner().runAniRepeat(ani::kSkill3);
    for (const Throw& next : kThrows) {
      co_await moreThan(next.wait);
      throwSaw(next.degrees);
      if (next.isPair) throwSaw(-next.degrees);
      if (next.sound) playFX(*next.sound);
    }
    co_await moreThan(1);
  }

  // Aims afresh for each saw. The scale applies to the single saws too: 10 degrees become 15 on
  // easy. Without a target nothing is thrown, but the timetable runs on.
  void throwSaw(float degrees) const {
    constexpr float kMuzzleDistance = 20;
    if (!target()) return;
    fireOutwards(tuning_.projectileIdx, owner().getBodyAreaCenter(),
                 turned(toTarget().normalized() * kMuzzleDistance, degrees * tuning_.pairAngleScale));
  }

  hannibal2::Tuning tuning_;
};

FSM::State* chargePhase(const hannibal2::Tuning& tuning) {
  using enum SkillState1::Flank;
  // These must follow the order of the addState() calls below, since the transitions name their
  // goals by index. The loop adds three children a turn and so fills kCharge1 to kCheck2.
  enum Child {
    kApproach,
    kCharge1,
    kBrake1,
    kCheck1,
    kCharge2,
    kBrake2,
    kCheck2,
    kCharge3,
    kBrake3,
    kEnd,
    kBreakOff,
    kVolleys,
    kVolleyRest
  };
  constexpr float kSlideGain = 100;
  constexpr float kLastSlideGain = 50;

  auto* phase = new AttackPhase;
  phase->addState(chasing(new FollowState), true)->addNormalTransition(kCharge1);
  struct Charge {
    SkillState1::Flank flank;
    float chargeTime;
    float brakeTime;
  };
  for (const Charge& next : {Charge{kFirst, tuning.charge1Time, tuning.brake1Time},
                             Charge{kSecond, tuning.charge2Time, tuning.brake2Time}}) {
    auto* charge = phase->addState(new SkillState1(next.flank, next.chargeTime, tuning));
    auto* brake = phase->addState(new SlowDownAndStopPackage(kSlideGain));
    auto* check = phase->addState(new ChehckOfAttackPossiblity);
    charge->addNormalTransition(brake->index());
    brake->addTimerTransition(check->index(), next.brakeTime);
    // The charge to come is the next child to be added: the first check has index 3 and leads to
    // 4, kCharge2, and the second has 6 and leads to 7, kCharge3.
    check->addNormalTransition(check->index() + 1);
    check->addNormalTransition(kBreakOff);
  }
  // No check follows the third charge, so the chain ends here without fans even if the target is
  // behind the boss.
  phase->addState(new SkillState1(kBoth, tuning.charge3Time, tuning))->addNormalTransition(kBrake3);
  phase->addState(new SlowDownAndStopPackage(kLastSlideGain))->addTimerTransition(kEnd, tuning.brake3Time);
  phase->addState(braking(new AnimationOnce(ani::kSkill1End)))->addNormalTransition(FSM::kLeave);

  phase->addState(braking(new AnimationOnce(ani::kSkill1End)))->addNormalTransition(kVolleys);
  phase->addState(braking(new SkillState2(tuning)))->addNormalTransition(kVolleyRest);
  auto* rest = phase->addState(
      inSequence(new SlowDownAndStopPackage,
                 {new AnimationOnce(ani::kSkill2End), new CommonPackage::Animation(ani::kIdle, true)}));
  // The timer covers the whole rest, including the end animation, and it is what ends the phase
  // while the idle animation repeats.
  rest->addTimerTransition(FSM::kLeave, tuning.volleyRestTime);
  return phase;
}

FSM::State* pairPhase(const hannibal2::Tuning& tuning) {
  enum Child { kGesture, kPairs, kEnd };

  auto* phase = new AttackPhase;
  // The phase starts past this gesture; the long wait for the first saw is warning enough.
  phase->addState(withPushable(new AnimationOnce(ani::kSkill3Ready), new SlowDownAndStopPackage))
      ->addNormalTransition(kPairs);
  phase->addState(braking(new SkillState3(tuning)), true)->addNormalTransition(kEnd);
  phase->addState(braking(new AnimationOnce(ani::kSkill3End)))->addNormalTransition(FSM::kLeave);
  return phase;
}

}  // namespace NS_HANNIBAL2

using namespace NS_HANNIBAL2;

FSM::EnginePtr hannibal2::create(Monster& owner) {
  return buildForDifficulty(owner, &hannibal2::setup_forEasy, &hannibal2::setup_forNormal);
}

void hannibal2::setup_forEasy() {
  setup({.projectileIdx = Projectile::kSlowSaw,
         .minDecisionTime = 1.3f,
         .maxDecisionTime = 2.3f,
         .charge1Time = 0.3f,
         .brake1Time = 1.3f,
         .charge2Time = 0.3f,
         .brake2Time = 1.3f,
         .charge3Time = 0.3f,
         .brake3Time = 1.8f,
         .volleyRestTime = 1.8f,
         .volleys = {{{3, 120}, {4, 120}, {2, 100}}},
         .pairAngleScale = 1.5f});
}

void hannibal2::setup_forNormal() {
  setup({.projectileIdx = Projectile::kFastSaw,
         .minDecisionTime = 1,
         .maxDecisionTime = 2,
         .charge1Time = 0.4f,
         .brake1Time = 1,
         .charge2Time = 0.4f,
         .brake2Time = 1,
         .charge3Time = 0.4f,
         .brake3Time = 1.5f,
         .volleyRestTime = 1.5f,
         .volleys = {{{3, 100}, {4, 100}, {3, 100}}},
         .pairAngleScale = 1});
}

void hannibal2::setup(const Tuning& tuning) {
  enum RootChild { kLife, kDying };

  // Starts as a zero vector. A charge overwrites it when it ends, before the check after it reads
  // it.
  blackboard().addValue(Key::kLastSkillDir, Vec2{});

  auto* life = root().addState(new LivePhase, true);
  auto* main = addSleepAndBattle(*life, new SleepPhase({.emptyFind = EmptyFind::kKeepsTarget}));
  auto* decide = main->addState(new PatternIndicatorState(tuning), true);
  for (FSM::State* attack : {chargePhase(tuning), pairPhase(tuning)}) {
    // Added in the order of the chooser's own Attack values. Each attack leads straight back to
    // the decision, as the phases contain their own pauses.
    decide->addNormalTransition(main->addState(attack)->index());
    attack->addNormalTransition(decide->index());
  }
  addDying(root(), kDeath);

  life->addEventTransition(kDying, Message::DIE);
}

}  // namespace AI::Actor
