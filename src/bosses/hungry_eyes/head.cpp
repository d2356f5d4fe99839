/*
 * Builds and runs the state machine of the boss's head. It sleeps until it sees the hero or is
 * hit, wakes, pauses and fights, first in a normal phase and then, once too few segments are left,
 * in a rage that it does not leave for the normal phase again. Both phases turn about a state that
 * wanders and looks for the hero with a fan of sight, and that goes over to a charge or to a
 * sequence of rings. The list of segment names on the blackboard ties the parts together: deaths
 * shorten it, and its length decides when the rage begins.
 */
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

// The rings of one fire sequence, and the flight between them; the rest that follows them.
struct Rings {
  int bulletCount;
  int repeatCount;
  float interval;
  float speedRate;
};

struct CoolDown {
  float time;
  float speedRate;
};

zald::ValueList& partsNames(const zald::ValueContainer& blackboard) {
  return *blackboard.get(Key::kPartsNames)->getValueList();
}

// From the head backwards.
std::vector<zaldNode*> livingSegments(const zald::ValueContainer& blackboard) {
  std::vector<zaldNode*> segments;
  for (const zald::ValuePtr& name : partsNames(blackboard)) {
    // A name whose node is no longer in the layer is passed over.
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
    // Sent by a dying segment, with itself as the node. Its name is struck off here, which is what
    // brings the rage nearer.
    if (event.message == Message::PARTS_REMOVED && event.node()) forget(event.node()->getName());
    if (event.message == Message::PARTS_SET_BACK) relink(kBack, event);
    if (event.message == Message::DIE) {
      // Goes over a list of nodes made beforehand, not over the names. Each segment answers its
      // death with PARTS_REMOVED, which erases from the names, and that would upset a loop running
      // over them.
      for (zaldNode* segment : livingSegments(blackboard())) segment->send(Message::DIE);
    }
    Package::onEvent(event);
  }

  void forget(const std::string& name) const {
    zald::ValueList& names = partsNames(blackboard());
    const auto listed = std::find_if(names.begin(), names.end(), [&](const zald::ValuePtr& next) {
      return next->getStringValue() == name;
    });
    // A name that is not in the list is ignored, so a second report of the same segment does no
    // harm.
    if (listed != names.end()) names.erase(listed);
  }
};

class LivePhase : public PartPackage {
  void onEnter() override {
    owner().runAniOnce(ani::kIdle);
    Package::onEnter();
  }

  void update(float dt) override {
    // Done for the whole of the head's life, so the states inside only have to set a velocity and
    // need not turn the head themselves.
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
    // The flag is read before it is set, so the change comes one update after the count has
    // dropped: 4 names are still enough, 3 raise the flag, and the next update leaves. When the
    // phase is entered again with the flag up, it leaves at its first update.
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
    // The delay grows before it is sent, so three segments get 0.1, 0.2 and 0.3 seconds. Each
    // counts down its own delay, and the colour seems to run along the body.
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
    // The fan opens along the direction of movement on the blackboard, not along the angle at
    // which the head is drawn.
    return target() && fan_.covers(toTargetCenter(), toVec2(blackboard()[Key::kMoveDir].getb2Vec2Value()));
  }

 private:
  void onExit() override {
    TimedBossAction::onExit();
    // Here and not in the steps, because a timer or a death can end the search while the fan is
    // lit.
    fan_.setLit(owner(), false);
  }

  SightFan fan_;
};

class NormalPhaseAttackPatternIndicator : public AttackPatternIndicator {
 public:
  NormalPhaseAttackPatternIndicator() : AttackPatternIndicator(kNormalFan) {}

 private:
  // For the first 2 seconds the head does not look at all. After that it looks until it sees the
  // hero, and the end of the steps leads to the charge. If he stays out of sight, the timer set in
  // setupNormalPhase takes the head to its fire sequence.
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
    // Two sightings in a row lead to charges and raise the count to 1 and then 2; on the third
    // visit it is above 1, and the head fires without looking.
    if (charges_ > 1) co_return chooseFire("fire - case 1");

    lightFan();
    // The child is gone once the wandering sequence inside has left by its counter. That is tested
    // first afterwards, so if both come in the same update, the head fires.
    co_await until([this] { return !currentChild() || seesTarget(); });
    if (!currentChild()) co_return chooseFire("fire - case 2");
    common::ZaldLog::print("%s", "trace pc");
    ++charges_;
  }

  void chooseFire(const char* logLine) {
    common::ZaldLog::print("%s", logLine);
    // The count has to outlast the visits to this state, so it is cleared only when fire is
    // chosen, and not on entry.
    charges_ = 0;
    // Counts from zero, so 1 is the second normal transition that setupRagePhase adds.
    leaveBy(1);
  }

  int charges_ = 0;
};

using CheckChildEmptyState = SequencePhase;

// Fills an empty package with a timed opening and then the rings, between which the head flies as `Move`.
// Gives the counter, whose second transition is the caller's to add.
template <class Move>
FSM::State* addRings(FSM::Package& sequence, FSM::State* opening, float openingTime, int projectile,
                     const Rings& rings) {
  // These are positions in the package, which is why it must be empty when it comes in. The
  // opening leads to a ring, the ring to a flight and the flight to the counter, which goes back
  // to the ring until its rounds are done.
  enum Child { kOpening, kRing, kPause, kCount };
  sequence.addState(opening, true)->addTimerTransition(kRing, openingTime);
  sequence.addState(new FireLikelyCircleState(rings.bulletCount, projectile, rings.speedRate))
      ->addNormalTransition(kPause);
  sequence.addState(new Move(rings.speedRate))->addTimerTransition(kCount, rings.interval);
  auto* counter = sequence.addState(new OnEnterCounter(rings.repeatCount));
  // Has to be added before the caller's transition: the counter takes its first one to repeat and
  // its second one to go on.
  counter->addNormalTransition(kRing);
  return counter;
}

FSM::State* newFireSequence(FSM::State* windUp, float windUpTime, int projectile, const Rings& rings,
                            ani::eIdx endAnimation, const CoolDown& coolDown) {
  auto* sequence = new CheckChildEmptyState;
  auto* counter = addRings<MoveNormalPhase>(*sequence, windUp, windUpTime, projectile, rings);
  auto* end =
      sequence->addState(withChild(new Animation(endAnimation), new MoveNormalPhase(coolDown.speedRate)));
  // The closing flight comes after the four states of addRings, so its number is asked for and not
  // written out.
  counter->addNormalTransition(end->index());
  end->addTimerTransition(FSM::kLeave, coolDown.time);
  return sequence;
}

FSM::State* newChargeSequence(const hungryEyes::RageTuning& tuning) {
  // The order of the addState calls below must match this enum, since the transitions name their
  // targets by number.
  enum Child { kCharge, kCount, kRing, kRest };
  auto* sequence = new CheckChildEmptyState;
  auto* charge =
      sequence->addState(new MoveToPlayerState(tuning.chargeSpeedRate, tuning.chargeAimTime), true);
  auto* counter = sequence->addState(new OnEnterCounter(tuning.chargeRepeatCount));
  auto* ring = sequence->addState(
      new FireLikelyCircleState(tuning.chargeRingBulletCount, tuning.projectileIdx, tuning.chargeSpeedRate));
  auto* rest = sequence->addState(new MoveNormalPhase(tuning.afterChargeSpeedRate));

  charge->addTimerTransition(kCount, tuning.chargeTime);
  // The first transition repeats the charge and the second, taken when the count is reached, goes
  // on to the ring. Swapped, the head would fire its ring after the first charge.
  counter->addNormalTransition(kCharge);
  counter->addNormalTransition(kRing);
  ring->addNormalTransition(kRest);
  rest->addTimerTransition(FSM::kLeave, tuning.afterChargeTime);
  return sequence;
}

}  // namespace
}  // namespace NS_HungryEyes

using namespace NS_HungryEyes;

FSM::EnginePtr hungryEyes::create(Monster& owner) { return build(owner, &hungryEyes::setup); }

void hungryEyes::setup() {
  // The three enums number the children in the order in which they are added. kDying is the state
  // that addDying puts in after life.
  enum PartsChild { kLife, kDying };
  enum LifeChild { kSleep, kWake, kPause, kFight };
  enum FightChild { kNormalPhase, kRagePhase };
  constexpr float kWakeStepTime = 0.5f;

  // The map loader finds the engine by its id, and fills in the names.
  setId(BehaviourId::kHungryEyes);
  blackboard().addValueList(Key::kPartsNames);
  // The draw is 0 or 1, which gives a turn of 45 or -45 degrees, so the head sets off along one of
  // two diagonals.
  blackboard().addValue(Key::kMoveDir, toB2(turned({0, 1}, 45 - 90 * common::ZaldMath::getRandom_Int(0, 1))));
  // The fans are built before the states are, since entering a phase shows one and hides the
  // other.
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
  if (isEasy()) {
    setupNormalPhase(normal, {.projectileIdx = Projectile::kSlowShot,
                              .wanderSpeedRate = 0.3f,
                              .ringBulletCount = 3,
                              .ringRepeatCount = 2,
                              .ringInterval = 3.5f,
                              .coolDownTime = 5,
                              .fireMoveSpeedRate = 0.5f,
                              .coolDownSpeedRate = 0.3f,
                              .chargeSpeedRate = 0.75f,
                              .chargeAimTime = 2,
                              .chargeTime = 4});
  } else {
    setupNormalPhase(normal, {.projectileIdx = Projectile::kFastShot,
                              .wanderSpeedRate = 0.4f,
                              .ringBulletCount = 5,
                              .ringRepeatCount = 3,
                              .ringInterval = 3,
                              .coolDownTime = 4,
                              .fireMoveSpeedRate = 0.6f,
                              .coolDownSpeedRate = 0.4f,
                              .chargeSpeedRate = 0.85f,
                              .chargeAimTime = 3,
                              .chargeTime = 4});
  }
  auto* rage = fight->addState(new RatePhase);
  if (isEasy()) {
    setupRagePhase(rage, {.projectileIdx = Projectile::kSlowShot,
                          .wanderRingBulletCount = 2,
                          .wanderRingRepeatCount = 3,
                          .wanderRingInterval = 3,
                          .wanderSpeedRate = 0.5f,
                          .aimedFireSpeedRate = 0.75f,
                          .aimedFireAimTime = 0.8f,
                          .ringBulletCount = 6,
                          .ringRepeatCount = 5,
                          .ringInterval = 2,
                          .coolDownTime = 3.6f,
                          .fireMoveSpeedRate = 0.75f,
                          .coolDownSpeedRate = 0.4f,
                          .chargeSpeedRate = 1,
                          .afterChargeSpeedRate = 0.3f,
                          .chargeAimTime = 1.5f,
                          .chargeRepeatCount = 3,
                          .chargeTime = 3,
                          .afterChargeTime = 3.5f,
                          .chargeRingBulletCount = 3});
  } else {
    setupRagePhase(rage, {.projectileIdx = Projectile::kFastShot,
                          .wanderRingBulletCount = 3,
                          .wanderRingRepeatCount = 4,
                          .wanderRingInterval = 2,
                          .wanderSpeedRate = 0.6f,
                          .aimedFireSpeedRate = 0.85f,
                          .aimedFireAimTime = 1,
                          .ringBulletCount = 10,
                          .ringRepeatCount = 8,
                          .ringInterval = 1.4f,
                          .coolDownTime = 3,
                          .fireMoveSpeedRate = 0.85f,
                          .coolDownSpeedRate = 0.5f,
                          .chargeSpeedRate = 1,
                          .afterChargeSpeedRate = 0.3f,
                          .chargeAimTime = 2,
                          .chargeRepeatCount = 3,
                          .chargeTime = 3,
                          .afterChargeTime = 3,
                          .chargeRingBulletCount = 4});
  }
  addDying(*parts, {.duration = 2, .explosionInterval = 0.1f, .soundInterval = 0.2f});

  life->addEventTransition(kDying, Message::DIE);
  wakeOnSightOrHit(*sleep, kWake);
  wake->addTimerTransition(kPause, kWakeStepTime);
  // Together with the waking animation this makes one second of standing still before the fight
  // starts.
  pause->addTimerTransition(kFight, kWakeStepTime);
  // The only transition between the two phases. None leads back, so the rage lasts as long as the
  // fight does.
  normal->addNormalTransition(kRagePhase);
}

void hungryEyes::setupNormalPhase(FSM::Package* phase, const NormalTuning& tuning) {
  enum Child { kLook, kFire, kCharge };
  constexpr float kLookTime = 7;
  constexpr float kWindUpTime = 4;

  // The wandering goes on inside the looking state, so the head moves while it searches.
  auto* look = phase->addState(
      withChild(new NormalPhaseAttackPatternIndicator, new MoveWithNoisePhase(tuning.wanderSpeedRate)), true);
  // The ready animation is a child of the flight, so the head keeps moving through the wind-up.
  auto* windUp = withChild(new MoveNormalPhase(tuning.fireMoveSpeedRate), new Animation(ani::kAttackReady));
  auto* fire = phase->addState(newFireSequence(
      windUp, kWindUpTime, tuning.projectileIdx,
      {tuning.ringBulletCount, tuning.ringRepeatCount, tuning.ringInterval, tuning.fireMoveSpeedRate},
      ani::kAttackEnd, {tuning.coolDownTime, tuning.coolDownSpeedRate}));
  auto* charge = phase->addState(new MoveToPlayerState(tuning.chargeSpeedRate, tuning.chargeAimTime));

  look->addNormalTransition(kCharge);
  // Runs from entry. The first 2 of the 7 seconds pass before the fan lights up, which leaves
  // about 5 in which the hero can draw a charge.
  look->addTimerTransition(kFire, kLookTime);
  fire->addNormalTransition(kLook);
  charge->addTimerTransition(kLook, tuning.chargeTime);
}

void hungryEyes::setupRagePhase(FSM::Package* phase, const RageTuning& tuning) {
  enum Child { kIntro, kLook, kFire, kCharges };
  constexpr float kFirstWanderTime = 3;
  constexpr float kAimedFireTime = 2;

  auto* intro = phase->addState(new RageIntroState, true);
  auto* look = phase->addState(new RagePhaseAttackPatternIndicator);
  // The rings are put straight into the looking state, so the head fires as it searches. When the
  // counter leaves, that state has no child any more, and takes this as the sign that the
  // wandering has run out.
  addRings<MoveWithNoisePhase>(*look, new MoveWithNoisePhase(tuning.wanderSpeedRate), kFirstWanderTime,
                               tuning.projectileIdx,
                               {tuning.wanderRingBulletCount, tuning.wanderRingRepeatCount,
                                tuning.wanderRingInterval, tuning.wanderSpeedRate})
      ->addNormalTransition(FSM::kLeave);
  // Unlike in the normal phase, the head flies at the hero while it winds up, and for a shorter
  // time.
  auto* windUp = withChild(new MoveToPlayerState(tuning.aimedFireSpeedRate, tuning.aimedFireAimTime),
                           new Animation(ani::kAttack2Ready));
  auto* fire = phase->addState(newFireSequence(
      windUp, kAimedFireTime, tuning.projectileIdx,
      {tuning.ringBulletCount, tuning.ringRepeatCount, tuning.ringInterval, tuning.fireMoveSpeedRate},
      ani::kAttack2End, {tuning.coolDownTime, tuning.coolDownSpeedRate}));
  auto* charges = phase->addState(newChargeSequence(tuning));

  // The rage opens with charges. The head looks for the hero only when they are over.
  intro->addNormalTransition(kCharges);
  // The order matters: the search ends by the first transition when it has seen the hero, and by
  // the second, number 1 in leaveBy, when it is to fire.
  look->addNormalTransition(kCharges);
  look->addNormalTransition(kFire);
  fire->addNormalTransition(kLook);
  charges->addNormalTransition(kLook);
}

}  // namespace AI::Actor
