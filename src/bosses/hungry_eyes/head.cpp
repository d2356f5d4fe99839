#include "bosses/hungry_eyes/head.h"

#include "bosses/hungry_eyes/head_moves.h"
#include "bosses/hungry_eyes/sight_fan.h"
#include "enemies/behaviour_id.h"
#include "framework/random.h"
#include "framework/utilities.h"

namespace AI::Actor {
namespace NS_HungryEyes {
namespace {

using CommonPackage::Animation;
using CommonPackage::OnEnterCounter;
using FSM::withChild;

constexpr hungryEyes::Tuning kEasy{
    .projectileIdx = Projectile::kSlowShot,
    .normal = {.wanderSpeedRate = 0.3f,
               .rings = {.bulletCount = 3, .repeatCount = 2, .interval = 3.5f, .speedRate = 0.5f},
               .coolDown = {.time = 5, .speedRate = 0.3f},
               .charge = {.speedRate = 0.75f, .aimTime = 2, .time = 4}},
    .rage = {.wanderRings = {.bulletCount = 2, .repeatCount = 3, .interval = 3, .speedRate = 0.5f},
             .aimedFire = {.speedRate = 0.75f, .aimTime = 0.8f, .time = 2},
             .rings = {.bulletCount = 6, .repeatCount = 5, .interval = 2, .speedRate = 0.75f},
             .coolDown = {.time = 3.6f, .speedRate = 0.4f},
             .charge = {.speedRate = 1, .aimTime = 1.5f, .time = 3},
             .chargeRepeatCount = 3,
             .chargeRingBulletCount = 3,
             .afterCharge = {.time = 3.5f, .speedRate = 0.3f}},
};
constexpr hungryEyes::Tuning kNormal{
    .projectileIdx = Projectile::kFastShot,
    .normal = {.wanderSpeedRate = 0.4f,
               .rings = {.bulletCount = 5, .repeatCount = 3, .interval = 3, .speedRate = 0.6f},
               .coolDown = {.time = 4, .speedRate = 0.4f},
               .charge = {.speedRate = 0.85f, .aimTime = 3, .time = 4}},
    .rage = {.wanderRings = {.bulletCount = 3, .repeatCount = 4, .interval = 2, .speedRate = 0.6f},
             .aimedFire = {.speedRate = 0.85f, .aimTime = 1, .time = 2},
             .rings = {.bulletCount = 10, .repeatCount = 8, .interval = 1.4f, .speedRate = 0.85f},
             .coolDown = {.time = 3, .speedRate = 0.5f},
             .charge = {.speedRate = 1, .aimTime = 2, .time = 3},
             .chargeRepeatCount = 3,
             .chargeRingBulletCount = 4,
             .afterCharge = {.time = 3, .speedRate = 0.3f}},
};

zald::ValueList& partsNames(const zald::ValueContainer& blackboard) {
  return *blackboard.get(Key::kPartsNames)->getValueList();
}

// From the head backwards.
std::vector<zaldNode*> livingSegments(const zald::ValueContainer& blackboard) {
  std::vector<zaldNode*> segments;
  for (const zald::ValuePtr& name : partsNames(blackboard)) {
    if (zaldNode* segment = findPart(name->getStringValue())) segments.push_back(segment);
  }
  return segments;
}

// Keeps track of the segments, and takes them along when the head dies.
class PartsControllerState : public PartPackage {
  void onEnter() override {
    connect(kBack);
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    disconnect(kBack);
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::PARTS_REMOVED && event.node()) forget(event.node()->getName());
    if (event.message == Message::PARTS_SET_BACK) relink(kBack, event);
    if (event.message == Message::DIE) {
      for (zaldNode* segment : livingSegments(blackboard())) segment->send(Message::DIE);
    }
    Package::onEvent(event);
  }

  void forget(const std::string& name) const {
    partsNames(blackboard()).remove_if([&](const auto& listed) { return listed->getStringValue() == name; });
  }
};

class LivePhase : public PartPackage {
  void onEnter() override {
    owner().runAniOnce(ani::kIdle);
    Package::onEnter();
  }

  void update(float dt) override {
    faceVelocity();
    Package::update(dt);
  }

  void onEvent(const FSM::Event& event) override {
    noticeTarget(event);
    blameHero(event);
    Package::onEvent(event);
  }
};

// The normal phase. Once enraged, the head stays so even if the hero leaves and comes back.
class HPCheckerState : public RageGate {
  void onEnter() override {
    kNormalFan.setVisible(owner(), true);
    kRageFan.setVisible(owner(), false);
    Package::onEnter();
  }

  void update(float dt) override {
    constexpr size_t kFewestSegments = 4;
    if (isEnraged_) return onTransition();
    isEnraged_ = partsNames(blackboard()).size() < kFewestSegments;
    Package::update(dt);
  }
};

// The rage phase.
class RatePhase : public MonsterPackage {
  void onEnter() override {
    kNormalFan.setVisible(owner(), false);
    kRageFan.setVisible(owner(), true);
    Package::onEnter();
  }
};

// Stops dead, and turns red from head to tail.
class RageIntroState : public TimedBossAction {
  Steps steps() override {
    constexpr float kDelayPerSegment = 0.1f;
    owner().clearLinearVelocity();
    co_await moreThan(1);
    owner().runAniOnce(ani::kIdle2);
    float delay = 0;
    for (zaldNode* segment : livingSegments(blackboard()))
      segment->send(Message::PARTS_RAGE, delay += kDelayPerSegment);
    co_await moreThan(1);
    co_await nextUpdate();
  }
};

// Looks for the hero while its children wander.
class AttackPatternIndicator : public TimedBossAction {
 protected:
  explicit AttackPatternIndicator(const SightFan& fan) : fan_(fan) {}

  void lightFan() const { fan_.setLit(owner(), true); }

  bool seesTarget() const {
    return target() && fan_.covers(toTargetCenter(), toVec2(blackboard()[Key::kMoveDir].getb2Vec2Value()));
  }

 private:
  void onExit() override {
    TimedBossAction::onExit();
    fan_.setLit(owner(), false);
  }

  SightFan fan_;
};

class NormalPhaseAttackPatternIndicator : public AttackPatternIndicator {
 public:
  NormalPhaseAttackPatternIndicator() : AttackPatternIndicator(kNormalFan) {}

 private:
  Steps steps() override {
    co_await moreThan(2);
    co_await nextUpdate();
    lightFan();
    co_await until([this] { return seesTarget(); });
  }
};

// Leaves to charge or, by its second transition, to fire: after two bouts of charges, or when the wandering
// has run out.
class RagePhaseAttackPatternIndicator : public AttackPatternIndicator {
 public:
  RagePhaseAttackPatternIndicator() : AttackPatternIndicator(kRageFan) {}

 private:
  Steps steps() override {
    co_await moreThan(1.5f);
    co_await nextUpdate();
    if (charges_ > 1) co_return chooseFire("fire - case 1");

    lightFan();
    co_await until([this] { return !currentChild() || seesTarget(); });
    if (!currentChild()) co_return chooseFire("fire - case 2");
    common::ZaldLog::print("%s", "trace pc");
    ++charges_;
  }

  void chooseFire(const char* logLine) {
    common::ZaldLog::print("%s", logLine);
    charges_ = 0;
    leaveBy(1);
  }

  int charges_ = 0;
};

using CheckChildEmptyState = SequencePhase;

MoveToPlayerState* newCharge(const hungryEyes::Charge& charge) {
  return new MoveToPlayerState(charge.speedRate, charge.aimTime);
}

// Fills an empty package with a timed opening and then the rings, between which the head flies as `Move`.
// Gives the counter, whose second transition is the caller's to add.
template <class Move>
FSM::State* addRings(FSM::Package& sequence, FSM::State* opening, float openingTime, int projectile,
                     const hungryEyes::Rings& rings) {
  enum Child { kOpening, kRing, kPause, kCount };
  sequence.addState(opening, true)->addTimerTransition(kRing, openingTime);
  sequence.addState(new FireLikelyCircleState(rings.bulletCount, projectile, rings.speedRate))
      ->addNormalTransition(kPause);
  sequence.addState(new Move(rings.speedRate))->addTimerTransition(kCount, rings.interval);
  auto* counter = sequence.addState(new OnEnterCounter(rings.repeatCount));
  counter->addNormalTransition(kRing);
  return counter;
}

FSM::State* newFireSequence(FSM::State* windUp, float windUpTime, int projectile,
                            const hungryEyes::Rings& rings, ani::eIdx endAnimation,
                            const hungryEyes::CoolDown& coolDown) {
  auto* sequence = new CheckChildEmptyState;
  auto* counter = addRings<MoveNormalPhase>(*sequence, windUp, windUpTime, projectile, rings);
  auto* end =
      sequence->addState(withChild(new Animation(endAnimation), new MoveNormalPhase(coolDown.speedRate)));
  counter->addNormalTransition(end->index());
  end->addTimerTransition(FSM::kLeave, coolDown.time);
  return sequence;
}

FSM::State* newChargeSequence(int projectile, const hungryEyes::RageTuning& tuning) {
  enum Child { kCharge, kCount, kRing, kRest };
  auto* sequence = new CheckChildEmptyState;
  auto* charge = sequence->addState(newCharge(tuning.charge), true);
  auto* counter = sequence->addState(new OnEnterCounter(tuning.chargeRepeatCount));
  auto* ring = sequence->addState(
      new FireLikelyCircleState(tuning.chargeRingBulletCount, projectile, tuning.charge.speedRate));
  auto* rest = sequence->addState(new MoveNormalPhase(tuning.afterCharge.speedRate));

  charge->addTimerTransition(kCount, tuning.charge.time);
  counter->addNormalTransition(kCharge);
  counter->addNormalTransition(kRing);
  ring->addNormalTransition(kRest);
  rest->addTimerTransition(FSM::kLeave, tuning.afterCharge.time);
  return sequence;
}

}  // namespace
}  // namespace NS_HungryEyes

using namespace NS_HungryEyes;

FSM::EnginePtr hungryEyes::create(Monster& owner) {
  return build(owner, &hungryEyes::setup, byDifficulty(kEasy, kNormal));
}

void hungryEyes::setup(const Tuning& tuning) {
  enum PartsChild { kLife, kDying };
  enum LifeChild { kSleep, kWake, kPause, kFight };
  enum FightChild { kNormalPhase, kRagePhase };
  constexpr float kWakeStepTime = 0.5f;

  // The map loader finds the engine by its id, and fills in the names.
  setId(BehaviourId::kHungryEyes);
  blackboard().addValueList(Key::kPartsNames);
  blackboard().addValue(Key::kMoveDir, toB2(turned({0, 1}, 45 - 90 * common::ZaldMath::getRandom_Int(0, 1))));
  kNormalFan.build(owner());
  kRageFan.build(owner());

  auto* parts = root().addState(new PartsControllerState, true);
  auto* life = parts->addState(new LivePhase, true);
  auto* sleep = life->addState(
      withChild(new CommonPackage::BossBattleReadyBGM, braking(new Animation(ani::kSleep))), true);
  auto* wake = life->addState(braking(new Animation(ani::kAttackEnd)));
  auto* pause = life->addState(braking(new FSM::Package));
  auto* fight = life->addState(new CommonPackage::BossBattleBGM);
  auto* normal = fight->addState(new HPCheckerState, true);
  setupNormalPhase(*normal, tuning.projectileIdx, tuning.normal);
  setupRagePhase(*fight->addState(new RatePhase), tuning.projectileIdx, tuning.rage);
  addDying(*parts, {.duration = 2, .explosionInterval = 0.1f, .soundInterval = 0.2f});

  life->addEventTransition(kDying, Message::DIE);
  wakeOnSightOrHit(*sleep, kWake);
  wake->addTimerTransition(kPause, kWakeStepTime);
  pause->addTimerTransition(kFight, kWakeStepTime);
  normal->addNormalTransition(kRagePhase);
}

void hungryEyes::setupNormalPhase(FSM::Package& phase, int projectileIdx, const NormalTuning& tuning) {
  enum Child { kLook, kFire, kCharge };
  constexpr float kLookTime = 7;
  constexpr float kWindUpTime = 4;

  auto* look = phase.addState(
      withChild(new NormalPhaseAttackPatternIndicator, new MoveWithNoisePhase(tuning.wanderSpeedRate)), true);
  auto* windUp = withChild(new MoveNormalPhase(tuning.rings.speedRate), new Animation(ani::kAttackReady));
  auto* fire = phase.addState(
      newFireSequence(windUp, kWindUpTime, projectileIdx, tuning.rings, ani::kAttackEnd, tuning.coolDown));
  auto* charge = phase.addState(newCharge(tuning.charge));

  look->addNormalTransition(kCharge);
  look->addTimerTransition(kFire, kLookTime);
  fire->addNormalTransition(kLook);
  charge->addTimerTransition(kLook, tuning.charge.time);
}

void hungryEyes::setupRagePhase(FSM::Package& phase, int projectileIdx, const RageTuning& tuning) {
  enum Child { kIntro, kLook, kFire, kCharges };
  constexpr float kFirstWanderTime = 3;

  auto* intro = phase.addState(new RageIntroState, true);
  auto* look = phase.addState(new RagePhaseAttackPatternIndicator);
  addRings<MoveWithNoisePhase>(*look, new MoveWithNoisePhase(tuning.wanderRings.speedRate), kFirstWanderTime,
                               projectileIdx, tuning.wanderRings)
      ->addNormalTransition(FSM::kLeave);
  auto* windUp = withChild(newCharge(tuning.aimedFire), new Animation(ani::kAttack2Ready));
  auto* fire = phase.addState(newFireSequence(windUp, tuning.aimedFire.time, projectileIdx, tuning.rings,
                                              ani::kAttack2End, tuning.coolDown));
  auto* charges = phase.addState(newChargeSequence(projectileIdx, tuning));

  intro->addNormalTransition(kCharges);
  look->addNormalTransition(kCharges);
  look->addNormalTransition(kFire);
  fire->addNormalTransition(kLook);
  charges->addNormalTransition(kLook);
}

}  // namespace AI::Actor
