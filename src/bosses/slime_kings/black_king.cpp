/*
 * Builds the state tree of a king who sleeps, greets the hero, takes offence and then fights in
 * two phases. Everything he does alive sits under one life state, so his death can cut in on any
 * of it. Transitions name children by their place, so each enum must list them in the order of the
 * addState calls. Battle and rage both get their loop of chases and dashes from addAttackSet, each
 * with its own Pace and Poses. A hit during the introduction raises a flag on the blackboard,
 * which tells the greeting to stop.
 */
#include "bosses/slime_kings/black_king.h"

#include "bosses/slime_kings/shared_states.h"

namespace AI::Actor {
namespace {

using namespace SlimeKing;

using WaitPhase = SleepPhase;

// One set for each phase of the fight, so that the same attack states serve both.
struct Poses {
  ani::eIdx idle;
  ani::eIdx specialReady;
  ani::eIdx dash;
};
constexpr Poses kBattlePoses{.idle = ani::kIdle, .specialReady = ani::kAttackReady, .dash = ani::kAttack};
constexpr Poses kRagePoses{.idle = ani::kIdle2, .specialReady = ani::kIdle2, .dash = ani::kAttack2};

constexpr Vec2 kOverhead{0, 122};
constexpr Vec2 kAtFace{0, 45};
constexpr char kIconName[] = "ico";
// The length of every dash, single or in a run. Only the timers that use it end a dash.
constexpr float kDashTime = 1;
constexpr float kDashPause = 0.3f;
constexpr int kAttacksPerSpecial = 3;

// Notes a hit in any part of the introduction, sleep included, so a king woken by a blow passes
// over his greeting. The flag goes up before the event is passed on, so that whatever the event
// sets off can read it already.
class SleepAndWakeupGesturePhase : public SequencePhase {
  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) blackboard().set(Key::kAlreadyDamaged, true);
    Package::onEvent(event);
  }
};

// A little speech, which he makes only once.
class Gesture : public BossAction {
 protected:
  // The bubble gets a name so that removeIcon can find it later. If none could be made, the pose
  // still plays; with kNone the running animation goes on.
  void say(EffectId bubble, Vec2 position, ani::eIdx pose = ani::kNone) const {
    if (zald::Effect* icon = exclaim(owner(), bubble, position)) icon->setName(kIconName);
    if (pose != ani::kNone) owner().runAniOnce(pose);
  }

  virtual bool isOver() const { return isDone_; }

  void onExit() override {
    BossAction::onExit();
    // Being left counts as having spoken, whether or not he got to the end. Nothing here sets it
    // back.
    isDone_ = true;
  }

 private:
  // Looks before the steps go on, so a speech already made, or one that isOver cuts short, is left
  // without another step.
  void update(float dt) override {
    if (isOver()) return onTransition();
    BossAction::update(dt);
  }

  bool isDone_ = false;
};

// He greets the hero, and then hums to himself until he is hit.
class WelcomePlayerGesture : public Gesture {
  struct Line {
    EffectId bubble;
    Vec2 position;
    ani::eIdx pose;
    float seconds;
  };
  // Shown in turn, these take at least 2 + 2.5 + 3.5 + 3.8 = 11.8 seconds if nobody hits him.
  static constexpr Line kLines[] = {
      {EffectId::kAlarmBubble, kOverhead, ani::kNone, 2},
      {EffectId::kHelloBubble, kAtFace, ani::kAttack, 2.5f},
      {EffectId::kFriendsBubble, kAtFace, ani::kAttack, 3.5f},
      {EffectId::kSupperBubble, kAtFace, ani::kAttack, 3.8f},
  };

  Steps steps() override {
    for (const Line& line : kLines) {
      say(line.bubble, line.position, line.pose);
      co_await atLeast(line.seconds);
      co_await nextUpdate();
    }
    humming_.hold(exclaim(owner(), EffectId::kHumming, kOverhead));
    if (humming_) humming_.get()->setScale(2);
    owner().runAniOnce(ani::kAttack);
    co_await atLeast(2);
    owner().runAniOnce(ani::kIdle);
    // The steps never finish by themselves; isOver ends the gesture once the hit is on the
    // blackboard.
    for (;;) co_await nextUpdate();
  }

  bool isOver() const override {
    return blackboard()[Key::kAlreadyDamaged].getBoolValue() || Gesture::isOver();
  }

  void onExit() override {
    Gesture::onExit();
    // The hit can come at any step, so the humming is ended here and not in the steps.
    humming_.end();
  }

  zald::EffectHandle humming_;
};

// He takes offence. A further hit makes him come to the point.
class BattleReadyGesture : public Gesture {
  // A hit during the first pause skips the second bubble as well and goes straight to the anger.
  // Left alone, he gets there after about 2 + 3 = 5 seconds.
  Steps steps() override {
    if (!isProvoked_) {
      removeIcon();
      say(EffectId::kQuarryBubble, kOverhead, ani::kIdle);
      co_await pause(2);
    }
    if (!isProvoked_) {
      say(EffectId::kHeartbreakBubble, kOverhead, ani::kAttackReady);
      co_await pause(3);
    }
    removeIcon();
    exclaim(owner(), EffectId::kAngerBubble, kOverhead);
    co_await nextUpdate();
  }

  // Comes back early on a hit. The caller has to look at isProvoked_ to learn which way it ended.
  Steps pause(float seconds) {
    for (float clock = 0; clock < seconds;) {
      clock += co_await nextUpdate();
      if (isProvoked_) co_return;
    }
    co_await nextUpdate();
  }

  void removeIcon() const {
    if (Node* icon = owner().getChildByName(kIconName)) icon->removeFromParent();
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) isProvoked_ = true;
    Package::onEvent(event);
  }

  // Kept apart from kAlreadyDamaged, which may be up since the introduction and would cut the
  // sulking short at once.
  bool isProvoked_ = false;
};

// Holds the speed down to a creep.
class MoveState : public PoseState {
 public:
  using PoseState::PoseState;

 private:
  void onEnter() override {
    // Serves both the chase and the pauses between dashes. The rate goes back to 1 on leaving.
    setSpeedRate(0.25f);
    PoseState::onEnter();
  }

  void onExit() override {
    Package::onExit();
    setSpeedRate(1);
  }
};

// A dash at where the target stood as it began.
class NormalAttackState : public PoseState {
 public:
  using PoseState::PoseState;

 private:
  static constexpr float kGain = 550;

  void onEnter() override {
    PoseState::onEnter();
    playFX(Sound::fx_EnemyFire_02);
    // Taken once, so a hero who steps aside is not followed; update steers towards this same
    // velocity until the dash is over.
    velocity_ = toTarget().normalized() * owner().moveSpeed;
  }

  void update(float dt) override {
    owner().steer(velocity_, kGain, dt);
    Package::update(dt);
  }

  Vec2 velocity_;
};

using NormalAttackReadyState = SquashState;
using SpecialAttackReadyState = SquashState;
using AttackSwitchingState = CommonPackage::OnEnterCounter;
using BattlePhase = RageGate;

class NormalAttackPhase : public SequencePhase {
 public:
  NormalAttackPhase(float readyTime, const Poses& poses) {
    enum Child { kWindUp, kDash };

    // The chase's animation plays on through the squash, as kNone starts no other.
    addState(braking(new NormalAttackReadyState(readyTime, {0.1f, 0.15f}, ani::kNone)), true)
        ->addNormalTransition(kDash);
    addState(new NormalAttackState(poses.dash))->addTimerTransition(FSM::kLeave, kDashTime);
  }
};

// Counts in its parent's "count", and leaves the second way once the dashes are used up.
class CountOfSpecialAttackState : public MonsterPackage {
 public:
  CountOfSpecialAttackState(int dashes, ani::eIdx loop) : dashes_(dashes), loop_(loop) {}

 private:
  // These are places among the normal transitions, in the order SpecialAttackPhase adds them:
  // first to the dash, then out.
  enum Exit { kDashAgain, kEnough };

  zald::iValue& count() const { return zald::valueOf(parent()->localValues().get(Key::kCount)); }

  void onEnter() override {
    owner().runAniRepeat(loop_);
    ++count();
  }

  // The count went up on entering, so with 2 dashes the counts 1 and 2 lead to a dash, and 3
  // leaves.
  void update(float) override { onTransition(dashes_ < count().getIntValue() ? kEnough : kDashAgain); }

  int dashes_;
  ani::eIdx loop_;
};

// A wind-up, then rounds of count, dash and pause. The last dash is followed by a pause too, so
// the easy battle's special takes about 1.2 + 2 * (1 + 0.3) = 3.8 seconds.
class SpecialAttackPhase : public SequencePhase {
 public:
  SpecialAttackPhase(float readyTime, int dashes, const Poses& poses) {
    enum Child { kWindUp, kCount, kDash, kPause };

    auto* windUp =
        addState(braking(new SpecialAttackReadyState(readyTime, {0.2f, 0.3f}, poses.specialReady)), true);
    auto* count = addState(new CountOfSpecialAttackState(dashes, poses.idle));
    auto* dash = addState(new NormalAttackState(poses.dash));
    auto* pause = addState(braking(new MoveState(poses.idle)));

    windUp->addNormalTransition(kCount);
    count->addNormalTransition(kDash);
    count->addNormalTransition(FSM::kLeave);
    dash->addTimerTransition(kPause, kDashTime);
    pause->addTimerTransition(kCount, kDashPause);
  }

 private:
  void onEnter() override {
    // Starts every run from 0, and does so before the children are entered, since the counting
    // state finds and raises this value.
    localValues().set(Key::kCount, 0);
    Package::onEnter();
  }
};

// Only the chase can be knocked back.
FSM::State* newChase(ani::eIdx pose) {
  enum Child { kFollow, kKnockback };

  auto* chase = new MoveState(pose);
  // The transition hangs on the following state alone, so a hit during a knockback does not start
  // another.
  chase->addState(new CommonPackage::followWithAStar, true)->addEventTransition(kKnockback, Message::DAMAGED);
  chase->addState(new ActorState::KnockbackState)->addNormalTransition(kFollow);
  return chase;
}

// Adds a chase and an attack, over and over, after what the phase holds already.
void addAttackSet(FSM::Package& phase, const slimeOfBlackKing::Pace& pace, const Poses& poses,
                  bool startsWithChase) {
  // The places come from index() and not from an enum, because the phase may hold children
  // already: in the rage the opening comes first, and the chase is at 1.
  auto* chase = phase.addState(newChase(poses.idle), startsWithChase);
  auto* fork = phase.addState(new AttackSwitchingState(kAttacksPerSpecial));
  auto* normal = phase.addState(new NormalAttackPhase(pace.normalReadyTime, poses));
  auto* special = phase.addState(new SpecialAttackPhase(pace.specialReadyTime, pace.specialDashCount, poses));

  // The time runs for the chase as a whole, knockbacks included.
  chase->addTimerTransition(fork->index(), pace.chaseTime);
  // The counter's first way out is the single dash and its second the special attack, so these two
  // lines must keep their order.
  fork->addNormalTransition(normal->index());
  fork->addNormalTransition(special->index());
  normal->addNormalTransition(chase->index());
  special->addNormalTransition(chase->index());
}

// He throbs.
class RageStartState : public TimedShapeAction {
  static constexpr int kPulses = 4;
  static constexpr float kPulseTime = 0.4f;
  static constexpr Vec2 kStretchPerSecond{-0.25f, 0.37f};

  Steps steps() override {
    owner().runAniOnce(ani::kAttack2);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
      // Each pulse opens swollen, at 1.1 times the width and 1.15 times the height. The next
      // update drops him back to about his rest shape, and he stretches from there.
      setShape(restShapeTimes(1.1f, 1.15f));
      for (float clock = 0; clock <= kPulseTime;) {
        clock += co_await nextUpdate();
        // After 0.4 seconds the width is 0.25 * 0.4 = 0.1 below the rest shape and the height 0.37
        // * 0.4 = 0.148 above it.
        setShape(restShape() + kStretchPerSecond * clock);
      }
    }
  }
};

class RagePhase : public MonsterPackage {
 public:
  explicit RagePhase(const slimeOfBlackKing::Pace& pace) {
    enum Child { kRageStart, kChase };

    addState(braking(new RageStartState), true)->addNormalTransition(kChase);
    // kChase is right only as long as addAttackSet adds the chase first. The chase is not the
    // start here, because the throbbing is.
    addAttackSet(*this, pace, kRagePoses, false);
  }

 private:
  void onEnter() override {
    setSpeedRate(1.5f);
    Package::onEnter();
  }

  void onExit() override {
    Package::onExit();
    setSpeedRate(1);
  }
};

// Leaving the greeting leaves the whole phase, and setup leads on from there to the offence.
FSM::State* newIntroduction() {
  enum Child { kWait, kWakeup, kWelcome };

  auto* phase = new SleepAndWakeupGesturePhase;
  auto* wait = phase->addState(braking(new WaitPhase), true);
  auto* wakeup = phase->addState(braking(new CommonPackage::AnimationOnce(ani::kWakeup)));
  auto* welcome = phase->addState(braking(new WelcomePlayerGesture));

  wakeOnSightOrHit(*wait, kWakeup);
  wakeup->addNormalTransition(kWelcome);
  welcome->addNormalTransition(FSM::kLeave);
  return phase;
}

}  // namespace

FSM::EnginePtr slimeOfBlackKing::create(Monster& owner) {
  return buildForDifficulty(owner, &slimeOfBlackKing::setup_forEasy, &slimeOfBlackKing::setup_forNormal);
}

void slimeOfBlackKing::setup_forEasy() { setup(4.5f, 1.8f, 1.2f, 2, 3, 0.8f, 1, 4); }
void slimeOfBlackKing::setup_forNormal() { setup(3, 1.2f, 0.9f, 3, 1.5f, 0.7f, 1, 5); }

void slimeOfBlackKing::setup(float chaseTime, float normalReadyTime, float specialReadyTime,
                             int specialDashCount, float rageChaseTime, float rageNormalReadyTime,
                             float rageSpecialReadyTime, int rageSpecialDashCount) {
  enum RootChild { kLife, kDying };
  enum LifeChild { kIntroduction, kOffence, kFight };
  enum FightChild { kBattle, kRage };

  // Has to be there before the greeting asks for it.
  blackboard().addValue(Key::kAlreadyDamaged, false);
  auto* life = root().addState(new CommonPackage::BossBattleReadyBGM, true);
  auto* introduction = life->addState(newIntroduction(), true);
  auto* offence = life->addState(braking(new BattleReadyGesture));
  auto* fight = life->addState(new CommonPackage::BossBattleBGM);
  const slimeOfBlackKing::Pace battlePace{chaseTime, normalReadyTime, specialReadyTime, specialDashCount};
  const slimeOfBlackKing::Pace ragePace{rageChaseTime, rageNormalReadyTime, rageSpecialReadyTime,
                                        rageSpecialDashCount};
  auto* battle = fight->addState(new BattlePhase, true);
  addAttackSet(*battle, battlePace, kBattlePoses, true);
  fight->addState(new RagePhase(ragePace));
  // Must come second in the root, where kDying points.
  addDying(root());

  life->addEventTransition(kDying, Message::DIE);
  introduction->addNormalTransition(kOffence);
  offence->addNormalTransition(kFight);
  // The rage gets no transition of its own, so once in it he stays until he dies.
  battle->addNormalTransition(kRage);
}

}  // namespace AI::Actor
