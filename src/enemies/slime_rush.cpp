/*
 * Makes a slime that wanders in short hops and charges when its target stands in line with it. The
 * wandering phase looks for such a lane on each update and leaves with the direction as the
 * transition's value. The attack phase stores that value where its own parts read their direction,
 * charges, recovers and returns to wandering. Both phases sit inside one life phase, so a hit
 * interrupts either of them with a knock-back, after which life starts over.
 */
#include "enemies/slime_rush.h"

#include "enemies/slime_hop.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::Actor {
namespace {

using Slime::Direction;

constexpr float kChargeRange = 200;
constexpr float kLaneHalfWidth = 18;
constexpr float kChargeSpeedRate = 2;
constexpr float kRecoveryTime = 0.5f;

// A wind-up or a landing, facing the way of the hop.
class poseState : public Slime::HopPart {
 public:
  explicit poseState(ani::eIdx pose) : pose_(pose) {}

  void onEnter() override {
    faceDirection();
    owner().runAniOnce(pose_);
    Package::onEnter();
  }

 private:
  ani::eIdx pose_;
};

// Winds up for the charge and, through moveReadyState, for the ordinary hop too.
class attackReadyState : public poseState {
 public:
  attackReadyState() : poseState(ani::kMoveReady) {}
};

// The same slide as an ordinary hop at twice the move speed: 80 becomes 160.
class attackState : public Slime::moveState {
 public:
  attackState() : moveState(kChargeSpeedRate) {}
};

// The end of a hop or a charge.
class attackEndState : public poseState {
 public:
  attackEndState() : poseState(ani::kMoveEnd) {}
};

// Picks a way that has floor, if there is one.
class moveReadyState : public attackReadyState {
 private:
  void onEnter() override {
    std::vector<Direction> open;
    for (const Direction way : {Direction::kUp, Direction::kDown, Direction::kRight, Direction::kLeft}) {
      if (hasFloor(way)) open.push_back(way);
    }
    // With no floor on any side, or no zone to ask, the slime hops a random way all the same. The
    // upper bound is itself a possible result, hence the size less one.
    setDirection(open.empty() ? Slime::anyDirection()
                              : open[common::ZaldMath::getRandom_Int(0, static_cast<int>(open.size()) - 1)]);
    attackReadyState::onEnter();
  }

  bool hasFloor(Direction way) const {
    constexpr float kProbeDistance = 24;
    const Zone* zone = Play::getPlayZone();
    // Only the tile under this one point decides, 24 from the body's centre, whatever the length
    // of the hop.
    const Vec2 probe = owner().getBodyAreaCenter() + Slime::unitVector(way) * kProbeDistance;
    return zone && zone->isAvailableTileForGroundObject(zone->positionToGridIdx(probe));
  }
};

// Wanders, and leaves with the direction of a charge. It hears of the target only while it wanders.
class normalPhase : public MonsterPackage {
 public:
  explicit normalPhase(float moveTime) {
    enum Child { kIdle, kWindUp, kHop, kLanding };

    // One round takes 0.5 to 1 second of rest, 0.5 of wind-up, the hop, and 0.5 of landing: 1.8 to
    // 2.3 seconds with a hop of 0.3.
    addState(new Slime::idleState, true)->addTimerTransition_Random(kWindUp, 0.5f, 1);
    addState(braking(new moveReadyState))->addTimerTransition(kHop, 0.5f);
    addState(new Slime::moveState)->addTimerTransition(kLanding, moveTime);
    addState(new attackEndState)->addTimerTransition(kIdle, kRecoveryTime);
  }

 private:
  void update(float dt) override {
    // Comes before the children's update, so a lane cuts short whatever step the wandering is in.
    // The 0 selects the first normal transition, the one to the attack.
    if (const std::optional<Direction> lane = laneOfTarget()) return onTransition(0, zald::makeValue(*lane));
    Package::update(dt);
  }

  void onEvent(const FSM::Event& event) override {
    takeTarget(event);
    if (event.message == Message::TARGET_LOST) setTarget(nullptr);
    Package::onEvent(event);
  }

  std::optional<Direction> laneOfTarget() const {
    // Also covers having no target, when the distance is infinite. The gap would then be zero and
    // pass for a lane to the right.
    if (distanceToTarget() > kChargeRange) return std::nullopt;
    const Vec2 gap = toTarget();
    // The horizontal lane is tried first, so a target at (10, 12) is charged to the right. One at
    // (15, -90) is charged downwards, and one at (50, 60) is in neither lane.
    if (std::abs(gap.y) <= kLaneHalfWidth) return gap.x >= 0 ? Direction::kRight : Direction::kLeft;
    if (std::abs(gap.x) <= kLaneHalfWidth) return gap.y >= 0 ? Direction::kUp : Direction::kDown;
    return std::nullopt;
  }
};

class AttackPhase : public SequencePhase {
 public:
  explicit AttackPhase(float chargeTime) {
    enum Child { kWindUp, kCharge, kRecovery };

    // The charge has its own wind-up of 0.6 seconds. With a charge of 0.5 and the recovery of 0.5,
    // an attack takes 1.6 seconds.
    addState(braking(new attackReadyState), true)->addTimerTransition(kCharge, 0.6f);
    addState(new attackState)->addTimerTransition(kRecovery, chargeTime);
    addState(new attackEndState)->addTimerTransition(FSM::kLeave, kRecoveryTime);
  }

 private:
  void onEnter() override {
    // Must come before the children start, since the wind-up reads the direction as soon as it is
    // entered.
    localValues().replace(Key::kDir, value1());
    Package::onEnter();
  }
};

}  // namespace

FSM::EnginePtr slimeRush::create(Monster& owner) {
  faceAtRandom(&owner);
  return buildForDifficulty(owner, &slimeRush::setup_forEasy, &slimeRush::setup_forNormal);
}

void slimeRush::setup_forEasy() { setup(0.3f, 0.5f); }
void slimeRush::setup_forNormal() { setup(0.3f, 0.55f); }

void slimeRush::setup(float moveTime, float chargeTime) {
  enum RootChild { kLife, kKnockback };
  enum LifeChild { kWander, kAttack };

  auto* life = root().addState(new FSM::Package, true);
  auto* wander = life->addState(new normalPhase(moveTime), true);
  auto* attack = life->addState(new AttackPhase(chargeTime));
  auto* knockback = root().addState(new ActorState::AniWithKnockbackWithState);

  // Hangs on life as a whole, so a hit breaks off a charge as well as a hop.
  life->addEventTransition(kKnockback, Message::DAMAGED);
  wander->addNormalTransition(kAttack);
  attack->addNormalTransition(kWander);
  knockback->addNormalTransition(kLife);
}

}  // namespace AI::Actor
