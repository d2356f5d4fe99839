/*
 * Builds a foe that chases its target for as long as it fights, switching between a slow walk and
 * a lunge by time. Sleep, battle and knockback sit inside one life state, so a single transition
 * on it covers death in all three. After waking, no transition leads back to sleep.
 */
#include "enemies/zombie.h"

#include "enemies/monster_states.h"

namespace AI::Actor {
namespace {

constexpr float kShambleSpeedRate = 0.2f;

class BattlePhase : public SteppedPackage {
 public:
  BattlePhase(float slowWalkTime, float lungeTime) : slowWalkTime_(slowWalkTime), lungeTime_(lungeTime) {}

 private:
  Steps steps() override {
    for (;;) {
      lunging_ = false;
      owner().runAniRepeat(ani::kMove);
      setSpeedRate(kShambleSpeedRate);
      co_await atLeast(slowWalkTime_);
      co_await nextUpdate();

      lunging_ = true;
      owner().runAniRepeat(ani::kAttack);
      setSpeedRate(1);
      co_await atLeast(lungeTime_);
      co_await nextUpdate();
    }
  }

  void onEnter() override {
    turn_.restart();
    // The same object is entered again after a knockback, which struck while this flag was true.
    lunging_ = false;
    SteppedPackage::onEnter();
  }

  void update(float dt) override {
    if (turn_.tick(dt)) faceTarget();
    SteppedPackage::update(dt);
  }

  // Only a lunge can be thrown back.
  void onEvent(const FSM::Event& event) override {
    // Passing the event on lets the DAMAGED transition fire. During the slow walk every event
    // stops here, not just hits.
    if (lunging_) Package::onEvent(event);
  }

  void onExit() override {
    SteppedPackage::onExit();
    // Death can end the battle in mid-walk, when the rate is still 0.2.
    setSpeedRate(1);
  }

  float slowWalkTime_;
  float lungeTime_;
  Interval turn_{0.1f};
  bool lunging_ = false;
};

}  // namespace

FSM::EnginePtr zombie::create(Monster& owner) {
  faceAtRandom(&owner);
  return buildForDifficulty(owner, &zombie::setup_forEasy, &zombie::setup_forNormal);
}

// A round is 2.5 s of walking and 0.8 s of lunging, about a quarter of it open to knockback; on
// normal it is a third.
void zombie::setup_forEasy() { setup(2.5f, 0.8f); }
void zombie::setup_forNormal() { setup(2, 1); }

void zombie::setup(float slowWalkTime, float lungeTime) {
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kBattle, kKnockback };

  setMoveType(MoveType::kGround);
  auto* life = root().addState(new FSM::Package, true);
  auto* sleep = life->addState(braking(new SleepState({.emptyFind = EmptyFind::kClearsTarget})), true);
  auto* battle = life->addState(chasing(new BattlePhase(slowWalkTime, lungeTime)));
  auto* knockback = life->addState(new ActorState::AniWithKnockbackWithState);
  // Has to be the second child added to the root, because kDying is 1.
  addDying(root(), kQuickDeath);

  life->addEventTransition(kDying, Message::DIE);
  sleep->addEventTransition(kBattle, Message::TARGET_FOUND);
  battle->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kBattle);
}

}  // namespace AI::Actor
