#include "enemies/zombie.h"

#include "enemies/monster_states.h"

namespace AI::Actor {
namespace {

constexpr zombie::Tuning kEasy{.slowWalkTime = 2.5f, .lungeTime = 0.8f};
constexpr zombie::Tuning kNormal{.slowWalkTime = 2, .lungeTime = 1};
constexpr float kShambleSpeedRate = 0.2f;

class BattlePhase : public SteppedPackage {
 public:
  explicit BattlePhase(const zombie::Tuning& tuning) : tuning_(tuning) {}

 private:
  Steps steps() override {
    for (;;) {
      lunging_ = false;
      owner().runAniRepeat(ani::kMove);
      setSpeedRate(kShambleSpeedRate);
      co_await atLeast(tuning_.slowWalkTime);
      co_await nextUpdate();

      lunging_ = true;
      owner().runAniRepeat(ani::kAttack);
      setSpeedRate(1);
      co_await atLeast(tuning_.lungeTime);
      co_await nextUpdate();
    }
  }

  void onEnter() override {
    turn_.restart();
    lunging_ = false;
    SteppedPackage::onEnter();
  }

  void update(float dt) override {
    if (turn_.tick(dt)) faceTarget();
    SteppedPackage::update(dt);
  }

  // Only a lunge can be thrown back.
  void onEvent(const FSM::Event& event) override {
    if (lunging_) Package::onEvent(event);
  }

  void onExit() override {
    SteppedPackage::onExit();
    setSpeedRate(1);
  }

  zombie::Tuning tuning_;
  Interval turn_{0.1f};
  bool lunging_ = false;
};

}  // namespace

FSM::EnginePtr zombie::create(Monster& owner) {
  faceAtRandom(&owner);
  return build(owner, &zombie::setup, byDifficulty(kEasy, kNormal));
}

void zombie::setup(const Tuning& tuning) {
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kBattle, kKnockback };

  setMoveType(MoveType::kGround);
  auto* life = root().addState(new FSM::Package, true);
  auto* sleep = life->addState(braking(new SleepState), true);
  auto* battle = life->addState(chasing(new BattlePhase(tuning)));
  auto* knockback = life->addState(new ActorState::AniWithKnockbackWithState);
  addDying(root(), kQuickDeath);

  life->addEventTransition(kDying, Message::DIE);
  sleep->addEventTransition(kBattle, Message::TARGET_FOUND);
  battle->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kBattle);
}

}  // namespace AI::Actor
