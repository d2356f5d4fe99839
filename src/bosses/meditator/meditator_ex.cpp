/*
 * Builds the state tree of this boss and holds the numbers that drive it. The life branch leads
 * from sleep to a fight of two phases, battle and then rage, and a DIE message at any point of it
 * leads to the dying branch. One builder makes both phases as a loop of choice, attack and rest,
 * and the rage puts a change of shape before its first choice. A Tuning, picked by difficulty and
 * phase, gives the counts and times; a Form, picked by phase alone, gives the animations, rings
 * and waves. The states take their values from both when they are built.
 */
#include "bosses/meditator/meditator_ex.h"

#include "bosses/meditator/meditator_ex_attacks.h"
#include "framework/random.h"

namespace AI::Actor {
namespace NS_MeditatorEx {

// Sits outside the unnamed namespace because the header forward declares it for the private setup
// functions of meditatorEx. Form is needed in this file alone and can stay hidden.
struct Tuning {
  Attack1Phase::Tuning attack1;
  Attack2Phase::Tuning attack2;
  Attack3Phase::Tuning attack3;
  Attack4Phase::Tuning attack4;
  float restTimeMin;
  float restTimeMax;
};

namespace {

using namespace Projectile;

// The designated initializers have to keep the order in which the structs declare their fields. A
// pairCount of 4 in the fourth attack sets its spokes 180 / 4 = 45 degrees apart, so a full ring
// has 8 wisps.
constexpr Tuning kEasy{
    .attack1 = {.interval = 0.15f, .shotCount = 8},
    .attack2 = {.projectileIdx = kSlowBolt,
                .interval = 0.25f,
                .pairCount = 3,
                .pause = 2,
                .strikeInterval = 0.5f,
                .strikeCount = 4},
    .attack3 = {.readySpeedRate = 0.3f,
                .readyTime = 3,
                .projectileIdx = kSlowShot,
                .shotCount = 8,
                .interval = 0.05f},
    .attack4 = {.projectileIdx = kSlowWisp, .interval = 0.25f, .pairCount = 4},
    .restTimeMin = 1.7f,
    .restTimeMax = 2.3f,
};
// Twelve shots make the sweep of the third attack step by 360 / 12 = 30 degrees. Three orbs fire
// at each step, which gives 36 projectiles in a cast.
constexpr Tuning kNormal{
    .attack1 = {.interval = 0.15f, .shotCount = 16},
    .attack2 = {.projectileIdx = kFastBolt,
                .interval = 0.2f,
                .pairCount = 6,
                .pause = 1,
                .strikeInterval = 0.4f,
                .strikeCount = 7},
    .attack3 = {.readySpeedRate = 0.4f,
                .readyTime = 2,
                .projectileIdx = kFastShot,
                .shotCount = 12,
                .interval = 0.05f},
    .attack4 = {.projectileIdx = kFastWisp, .interval = 0.2f, .pairCount = 6},
    .restTimeMin = 1,
    .restTimeMax = 1.6f,
};
// The first attack keeps the 8 shots of kEasy and grows only by the second ring that kWrathful
// brings. The fourth goes from 8 wisps to 20: 5 pairs in each of two waves.
constexpr Tuning kEasyRage{
    .attack1 = {.interval = 0.15f, .shotCount = 8},
    .attack2 = {.projectileIdx = kSlowBolt,
                .interval = 0.22f,
                .pairCount = 5,
                .pause = 1.5f,
                .strikeInterval = 0.45f,
                .strikeCount = 6},
    .attack3 = {.readySpeedRate = 0.4f,
                .readyTime = 2,
                .projectileIdx = kSlowShot,
                .shotCount = 11,
                .interval = 0.05f},
    .attack4 = {.projectileIdx = kSlowWisp, .interval = 0.2f, .pairCount = 5},
    .restTimeMin = 1.2f,
    .restTimeMax = 1.8f,
};
// Ten pairs open the wings of the second attack to 10 * 4 = 40 degrees on either side, against 24
// degrees with the 6 pairs of kNormal.
constexpr Tuning kNormalRage{
    .attack1 = {.interval = 0.15f, .shotCount = 16},
    .attack2 = {.projectileIdx = kFastBolt,
                .interval = 0.2f,
                .pairCount = 10,
                .pause = 1,
                .strikeInterval = 0.4f,
                .strikeCount = 7},
    .attack3 = {.readySpeedRate = 0.5f,
                .readyTime = 2,
                .projectileIdx = kFastShot,
                .shotCount = 16,
                .interval = 0.05f},
    .attack4 = {.projectileIdx = kFastWisp, .interval = 0.15f, .pairCount = 8},
    .restTimeMin = 0.8f,
    .restTimeMax = 1.2f,
};

struct Form {
  Attack1Phase::Form attack1;
  Attack2Phase::Form attack2;
  Attack3Phase::Form attack3;
  Attack4Phase::Form attack4;
  ani::eIdx rest;
};

// With a single wave, wavePause is simply the wait after the only ring. At 2 seconds it outlasts
// the one second of recovery in Attack4Phase::steps().
constexpr Form kSerene{
    .attack1 = {.rings = 1, .ready = ani::kSkill1Ready, .end = ani::kSkill1End},
    .attack2 = {.ready = ani::kSkill2Ready, .strike = ani::kSkill2, .end = ani::kSkill2End},
    .attack3 = {.ready = ani::kSkill3Ready,
                .idle = ani::kSkill3Idle,
                .action = ani::kSkill3,
                .end = ani::kSkill3End},
    .attack4 = {.wavePause = 2, .waves = 1, .ready = ani::kSkill4Ready, .end = ani::kSkill4End},
    .rest = ani::kIdle,
};
// Two waves make the fourth attack draw two rings about the same point, with radii of 100 and 132.
constexpr Form kWrathful{
    .attack1 = {.rings = 2, .ready = ani::kSkill5Ready, .end = ani::kSkill5End},
    .attack2 = {.ready = ani::kSkill6Ready, .strike = ani::kSkill6, .end = ani::kSkill6End},
    .attack3 = {.ready = ani::kSkill7Ready,
                .idle = ani::kSkill7Idle,
                .action = ani::kSkill7,
                .end = ani::kSkill7End},
    .attack4 = {.wavePause = 0.5f, .waves = 2, .ready = ani::kSkill8Ready, .end = ani::kSkill8End},
    .rest = ani::kIdle2,
};

using SleepState = Meditators::WakingState;

class SleepAndWakeupGesturePhase : public Meditators::SleepAndWakeupGesturePhase {
 public:
  SleepAndWakeupGesturePhase() { addState(new SleepState, true); }

  // The body is switched off before the base class starts the sleep, so that no part of this phase
  // runs with an active body.
  void onEnter() override {
    owner().setActiveB2Body(false);
    Meditators::SleepAndWakeupGesturePhase::onEnter();
  }

  // Calls Package::onExit() directly, so any exit handling of
  // Meditators::SleepAndWakeupGesturePhase is passed over. The body comes back last, however the
  // phase is left; without that line the boss would enter the fight with it switched off.
  void onExit() override {
    Package::onExit();
    owner().setActiveB2Body(true);
  }
};

// A hero who leaves and comes back finds the rage as he left it.
class BattlePhase : public RageGate {
  // Goes past RageGate::onEnter() on purpose: any entry work of the gate is skipped and only the
  // children are started.
  void onEnter() override { Package::onEnter(); }
};

// The change of shape, played once. The flag is never cleared, so a later entry skips the
// animation and leaves on its first update, while an entry after an interrupted change plays it
// again. The callback captures this, so the state has to exist for as long as the animation can
// still end.
class TransformForRageState : public MonsterPackage {
 public:
  void onEnter() override {
    if (!isDone_) owner().runAniCallback(ani::kWakeup2, [this] { isDone_ = true; });
    Package::onEnter();
  }

  void update(float dt) override {
    // The callback only raises the flag, and the transition is made here, so the state changes
    // during an update and not in the middle of an animation callback.
    if (isDone_) return onTransition();
    Package::update(dt);
  }

  void onExit() override {
    Package::onExit();
    // Starts the idle loop of the new shape, which is also the rest animation of kWrathful.
    owner().runAniRepeat(ani::kIdle2);
  }

 private:
  bool isDone_ = false;
};

class PatternIndicatorState : public Meditators::PatternIndicator {
  // These values are exit numbers. They have to match the order in which setupPhase() adds the
  // attacks as transitions, or a choice would start the wrong attack.
  enum Exit { kBombs, kWings, kOrbs, kWisps };

  static constexpr auto kCoin = AttackChooser::Coin::kZeroOrOne;

  int choose(float distance) override {
    if (isFar(distance)) return chooseFromAfar(kBombs, kWings);

    // Up close the bombs are not among the options. Draws up to 39 ask for orbs, 40 to 79 for
    // wisps and 80 upwards for wings; a draw of 60, say, asks for wisps, with orbs and wings as
    // the alternatives.
    const int draw = common::ZaldMath::getRandom_Int(1, 100);
    if (draw <= 39) return chooser_.takeUnlessRepeated(kOrbs, kWings, kWisps, kCoin);
    if (draw <= 79) return chooser_.takeUnlessRepeated(kWisps, kOrbs, kWings, kCoin);
    return chooser_.takeUnlessRepeated(kWings, kWisps, kOrbs, kCoin);
  }
};

// Each rest draws its own length.
class RandomRestState : public Meditators::RestState {
 public:
  RandomRestState(float minSeconds, float maxSeconds, ani::eIdx loop)
      : minSeconds_(minSeconds), maxSeconds_(maxSeconds) {
    addState(chasing(new CommonPackage::Animation(loop, true)), true);
  }

  void onEnter() override {
    // The time is drawn on entry and not in the constructor, because one state object serves every
    // rest of its phase.
    secondsLeft_ = common::ZaldMath::getRandom_Float(minSeconds_, maxSeconds_);
    RestState::onEnter();
  }

  void update(float dt) override {
    secondsLeft_ -= dt;
    // Leaves on the first update that brings the time to zero or below, without running the
    // children once more in that update.
    if (secondsLeft_ <= 0) return onTransition();
    RestState::update(dt);
  }

 private:
  float minSeconds_;
  float maxSeconds_;
  float secondsLeft_ = 0;
};

// Adds the round of choice, attack and rest. The phase starts with it, unless it has an opening to play
// first.
void setupPhase(FSM::Package& phase, const Tuning& tuning, const Form& form, FSM::State* opening = nullptr) {
  if (opening) phase.addState(opening, true);
  // Its index is 0 without an opening and 1 with one, and the attacks and the rest move along with
  // it. That is why the transitions below ask for index() and use no fixed numbers.
  auto* choose = phase.addState(new PatternIndicatorState, !opening);
  FSM::State* const attacks[] = {
      new Attack1Phase(tuning.attack1, form.attack1), new Attack2Phase(tuning.attack2, form.attack2),
      new Attack3Phase(tuning.attack3, form.attack3), new Attack4Phase(tuning.attack4, form.attack4)};
  // The order of this array decides which exit leads to which attack: exit 0 to Attack1Phase, up
  // to exit 3 to Attack4Phase.
  for (FSM::State* attack : attacks) choose->addNormalTransition(phase.addState(attack)->index());
  auto* rest = phase.addState(new RandomRestState(tuning.restTimeMin, tuning.restTimeMax, form.rest));

  if (opening) opening->addNormalTransition(choose->index());
  for (FSM::State* attack : attacks) attack->addNormalTransition(rest->index());
  // The loop closes at the choice and not at the opening, so the opening is not played again
  // between attacks.
  rest->addNormalTransition(choose->index());
}

}  // namespace
}  // namespace NS_MeditatorEx

FSM::EnginePtr meditatorEx::create(Monster& owner) { return build(owner, &meditatorEx::setup); }

void meditatorEx::setup() {
  using namespace NS_MeditatorEx;
  // These enums stand for child indexes, which follow the order of the addState() calls below. A
  // state that is added or moved needs the same change here.
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kFight };
  enum FightChild { kBattle, kRage };

  setMoveType(MoveType::kFlying);
  blackboard().addValue(Key::kIsDone, false);

  auto* life = root().addState(new CommonPackage::BossBattleReadyBGM, true);
  auto* sleep = life->addState(new SleepAndWakeupGesturePhase, true);
  auto* fight = life->addState(new CommonPackage::BossBattleBGM);
  auto* battle = fight->addState(new BattlePhase, true);
  auto* rage = fight->addState(new FSM::Package);
  addDying(root(), {.explosionInterval = 0.2f, .soundInterval = 0.4f});

  // The difficulty is read once, while the tree is built. The states copy their numbers, so a
  // later change of difficulty does not reach a boss that already exists.
  setupPhase_Normal(battle, isEasy() ? kEasy : kNormal);
  setupPhase_Rage(rage, isEasy() ? kEasyRage : kNormalRage);

  // Hangs on life and not on its children, so that death takes him from sleep, battle and rage
  // alike.
  life->addEventTransition(kDying, Message::DIE);
  sleep->addNormalTransition(kFight);
  // Nothing leads from the rage back to the battle.
  battle->addNormalTransition(kRage);
}

void meditatorEx::setupPhase_Normal(FSM::Package* phase, const NS_MeditatorEx::Tuning& tuning) {
  NS_MeditatorEx::setupPhase(*phase, tuning, NS_MeditatorEx::kSerene);
}

void meditatorEx::setupPhase_Rage(FSM::Package* phase, const NS_MeditatorEx::Tuning& tuning) {
  using namespace NS_MeditatorEx;
  setupPhase(*phase, tuning, kWrathful, braking(new TransformForRageState));
}

}  // namespace AI::Actor
