/*
 * Builds the state tree of the boss's first stage from a set of tuning numbers. The root holds a
 * life and a death: life runs from sleep through the greeting to a loop of choice, action and
 * rest, and the DIE message moves it to the death from wherever it is. Two blackboard values tie
 * the states together: "isDone" marks the end of the waking, and the other keeps the second
 * stage's monster until the death hands it to the room.
 */
#include "bosses/meditator/meditator.h"

#include "bosses/meditator/meditator_attacks.h"
#include "enemies/teleport.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"

namespace AI::Actor {
namespace NS_Meditator {
namespace {

constexpr int kSecondStageMonster = 1502;

class SleepState : public MonsterPackage {
  void onEnter() override {
    // Once the waking is over the boss idles here, so he does not seem to fall asleep again.
    owner().runAniRepeat(blackboard()[Key::kIsDone].getBoolValue() ? ani::kIdle : ani::kSleep);
    Package::onEnter();
  }
};

class WelcomePlayerGesture : public Greeting {
 public:
  WelcomePlayerGesture()
      : Greeting(EffectId::kMeditatorBubble, {0, 40},
                 {ani::kWakeup, ani::kSkill1, ani::kSkill2, ani::kSkill3, ani::kSkill4}) {}
};

class GestureState : public Meditators::WakingState {
  void update(float dt) override {
    // The enclosing phase tests the same flag before it updates its children and usually leaves
    // first when there is a target. This exit serves the case without one.
    if (blackboard()[Key::kIsDone].getBoolValue()) return onTransition();
    Package::update(dt);
  }
};

class SleepAndWakeupGesturePhase : public Meditators::SleepAndWakeupGesturePhase {
 public:
  SleepAndWakeupGesturePhase() {
    enum Child { kSleep, kWelcome, kGesture };

    auto* sleep = addState(new SleepState, true);
    addState(new WelcomePlayerGesture)->addNormalTransition(kGesture);
    addState(new GestureState)->addNormalTransition(FSM::kLeave);

    wakeOnSightOrHit(*sleep, kWelcome);
  }
};

class PatternIndicatorState : public Meditators::PatternIndicator {
  // These are positions in the list of transitions that BattlePhase adds to this state, not its
  // child numbers: kVolleys is 1 and leads to kAttack1, which is child 2. The two orders must
  // change together.
  enum Exit { kTrace, kVolleys, kLobs, kStrikes };

  static constexpr auto kCoin = AttackChooser::Coin::kZeroOrOne;

  int choose(float distance) override {
    // Beyond 0.8 of the attack distance only lobs and a chase are on offer. Up to 0.3 it is
    // volleys or strikes at nearly even odds, and in between all three spells compete. With an
    // attack distance of 100, a hero at 30 still counts as near and one at 80 as in between.
    if (isFar(distance)) return chooseFromAfar(kLobs, kTrace);

    const int draw = common::ZaldMath::getRandom_Int(1, 100);
    if (distance <= 0.3f * attackDistance()) {
      return draw <= 49 ? chooser_.takeUnlessRepeated(kVolleys, kStrikes)
                        : chooser_.takeUnlessRepeated(kStrikes, kVolleys);
    }
    // In the middle band volleys are the first wish in 39 draws of 100, strikes in 40 and lobs in
    // 21. The chooser may still replace the wish if it would repeat the last attack.
    if (draw <= 39) return chooser_.takeUnlessRepeated(kVolleys, kLobs, kStrikes, kCoin);
    if (draw <= 79) return chooser_.takeUnlessRepeated(kStrikes, kLobs, kVolleys, kCoin);
    return chooser_.takeUnlessRepeated(kLobs, kStrikes, kVolleys, kCoin);
  }
};

// Gives the package a chase, which it returns, and a knock-back that a hit turns the chase into for good.
FSM::State* addChaseUntilHit(FSM::Package& package, ani::eIdx loop) {
  enum Child { kChase, kKnockback };
  constexpr int kReactionLimit = 3;

  auto* chase = package.addState(chasing(new CommonPackage::Animation(loop, true)), true);
  auto* knockback = package.addState(new ActorState::AniWithKnockbackState_ReactionLimit(kReactionLimit));

  chase->addEventTransition(kKnockback, Message::DAMAGED);
  // The knock-back leaves the whole package rather than going back to the chase, so a hit cuts a
  // trace or a rest short.
  knockback->addNormalTransition(FSM::kLeave);
  return chase;
}

class TraceState : public SequencePhase {
 public:
  TraceState() { addChaseUntilHit(*this, ani::kMove); }

  void update(float dt) override {
    faceTarget();
    // There is no time limit here: the trace goes on until the boss is this close or a hit ends
    // it.
    if (distanceToTargetFromBody() < 0.15f * attackDistance()) return onTransition();
    SequencePhase::update(dt);
  }
};

// Every rest of one fight lasts the same time.
class RandomRestState : public Meditators::RestState {
 public:
  RandomRestState(float minSeconds, float maxSeconds) {
    // The timer belongs to the chase alone. After a hit, the end of the knock-back decides when
    // the rest is over.
    addChaseUntilHit(*this, ani::kIdle)->addTimerTransition_Random(FSM::kLeave, minSeconds, maxSeconds);
  }
};

// Runs the fight as a loop: choose, act, rest, choose again. Each action ends in the same rest,
// and nothing in here ends the loop; that is left to the transition on the life state above it.
class BattlePhase : public FSM::Package {
 public:
  explicit BattlePhase(const meditator::Tuning& tuning) {
    enum Child { kChoose, kTrace, kAttack1, kAttack2, kAttack3, kRest };

    auto* choose = addState(new PatternIndicatorState, true);
    addState(new TraceState)->addNormalTransition(kRest);
    addState(new Attack1Phase(tuning.attack1))->addNormalTransition(kRest);
    addState(new Attack2Phase(tuning.attack2))->addNormalTransition(kRest);
    addState(new Attack3Phase(tuning.attack3))->addNormalTransition(kRest);
    addState(new RandomRestState(tuning.restTimeMin, tuning.restTimeMax))->addNormalTransition(kChoose);

    // The order of this list gives the numbers that PatternIndicatorState returns, so it has to
    // match its Exit values.
    for (const Child action : {kTrace, kAttack1, kAttack2, kAttack3}) choose->addNormalTransition(action);
  }
};

// The room hears of the second stage before it hears that the first is gone, so it is never clear between.
class SummonExState : public MonsterPackage {
 public:
  SummonExState() { addState(new ActorState::DyingState, true)->addNormalTransition(FSM::kLeave); }

  void update(float dt) override {
    if (auto* secondStage = static_cast<Enemy*>(blackboard()[Key::kEx].getNodeValue())) {
      // Subtracting the body's origin makes up for how far it reaches below the monster's
      // position: with an origin.y of -20 the second stage is placed 20 higher than the first one
      // stood.
      placeAt(*secondStage, owner().getPosition() - Vec2{0, secondStage->getInfo().bodyRect.origin.y});
      Play::addChildToPlayZone(secondStage);
      // With the key erased, later updates find no monster and do not add it twice. It goes only
      // after the zone has taken the monster in.
      blackboard().erase(Key::kEx);
      Play::sendToZone(Message::ENEMY_ADDED);
    }
    Package::update(dt);
  }
};

// Plays the death in order: 5 seconds of shaking, one gesture, a second of stillness, then the
// summoning. The second stage therefore appears no sooner than 6 seconds after the death, plus the
// length of the gesture.
class DyingPhase : public FSM::Package {
 public:
  DyingPhase() {
    enum Child { kShake, kGesture, kWait, kSummon };
    constexpr ActorState::Vibration kShaking{.duration = 5, .explosionInterval = 0.2f, .soundInterval = 0.4f};

    addState(braking(new ActorState::VibrationAndExplosionState(kShaking)), true)
        ->addNormalTransition(kGesture);
    addState(new CommonPackage::AnimationOnce(ani::kBuff))->addNormalTransition(kWait);
    addState(new FSM::Package)->addTimerTransition(kSummon, 1);
    addState(new SummonExState);
  }
};

}  // namespace
}  // namespace NS_Meditator

FSM::EnginePtr meditator::create(Monster& owner) {
  return buildForDifficulty(owner, &meditator::setup_forEasy, &meditator::setup_forNormal);
}

void meditator::setup_forEasy() {
  // One attack1 fires 4 x 3 = 12 shots here, against 6 x 4 = 24 on normal. The rests are longer
  // too, which gives the hero more time to strike.
  setup({.attack1 = {.projectileIdx = Projectile::kSlowShot,
                     .shotsPerVolley = 4,
                     .volleyCount = 3,
                     .shotInterval = 0.05f,
                     .volleyPause = 0.3f},
         .attack2 = {.interval = 0.2f, .shotCount = 3, .repeatCount = 1},
         .attack3 = {.interval = 0.62f, .shotCount = 4, .repeatCount = 1},
         .restTimeMin = 1.6f,
         .restTimeMax = 2.2f});
}

void meditator::setup_forNormal() {
  setup({.attack1 = {.projectileIdx = Projectile::kFastShot,
                     .shotsPerVolley = 6,
                     .volleyCount = 4,
                     .shotInterval = 0.05f,
                     .volleyPause = 0.2f},
         .attack2 = {.interval = 0.2f, .shotCount = 5, .repeatCount = 1},
         .attack3 = {.interval = 0.5f, .shotCount = 5, .repeatCount = 1},
         .restTimeMin = 1.2f,
         .restTimeMax = 1.8f});
}

void meditator::setup(const Tuning& tuning) {
  using namespace NS_Meditator;
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kFight };

  setMoveType(MoveType::kFlying);
  blackboard().addValue(Key::kIsDone, false);
  // The second stage is created along with the first and not at the death; it waits on the
  // blackboard, outside the room, until SummonExState places it.
  blackboard().addNodeValue(Key::kEx, Enemy::create(kSecondStageMonster, 0, {}));

  auto* life = root().addState(new CommonPackage::BossBattleReadyBGM, true);
  life->addState(new SleepAndWakeupGesturePhase, true)->addNormalTransition(kFight);
  life->addState(FSM::withChild(new CommonPackage::BossBattleBGM, new BattlePhase(tuning)));
  root().addState(new DyingPhase);

  // Set on the parent of both the sleep and the fight, so death interrupts a greeting, an attack
  // or a rest alike.
  life->addEventTransition(kDying, Message::DIE);
}

}  // namespace AI::Actor
