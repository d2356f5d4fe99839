/*
 * Builds two engines for one golem, each with its own sleep and battle phases. The move engine
 * chases the target for as long as battle lasts. The attack engine cycles through watching the
 * distance, striking and pausing, and the two share no state here beyond their owner.
 */
#include "enemies/crystal_golem.h"

#include "enemies/lightning_strike.h"

namespace AI {
namespace {

constexpr Vec2 kChargeOffset{8, 35};

using mainPhase = TargetPhase;

class moveState : public MonsterPackage {
  void update(float dt) override {
    // Its art faces right.
    setMirrored(&owner(), toTarget().x < 0);
    Package::update(dt);
  }
};

class attackDistanceCheckState : public MonsterPackage {
  void update(float dt) override {
    // At exactly the attack distance the strike already starts.
    if (distanceToTarget() <= attackDistance()) return onTransition();
    Package::update(dt);
  }
};

class attackState : public LightningStrike {
 public:
  attackState() : LightningStrike(kChargeOffset) {}

 private:
  Steps steps() override {
    co_await LightningStrike::steps();
    co_await nextUpdate();
  }
};

}  // namespace

FSM::EnginePtr crystalGolem::createMoveEngine(Monster& owner) {
  return build(owner, &crystalGolem::setupMoveEngine);
}

FSM::EnginePtr crystalGolem::createAttackEngine(Monster& owner) {
  return buildForDifficulty(owner, &crystalGolem::setupAttackEngine_forEasy,
                            &crystalGolem::setupAttackEngine_forNormal);
}

// The seconds are the pause after a strike, so strikes begin further apart than this by their own
// length.
void crystalGolem::setupAttackEngine_forEasy() { setupAttackEngine(5); }
void crystalGolem::setupAttackEngine_forNormal() { setupAttackEngine(2); }

void crystalGolem::setupMoveEngine() {
  setMoveType(MoveType::kGround);
  addSleepAndBattle(root(), new SleepState({.emptyFind = EmptyFind::kClearsTarget}), new mainPhase)
      ->addState(chasing(new moveState), true);
}

void crystalGolem::setupAttackEngine(float attackInterval) {
  // Child indices in the order of the addState calls below; the transitions refer to them by
  // number.
  enum Child { kWatch, kStrike, kPause };

  auto* battle =
      addSleepAndBattle(root(), new SleepState({.emptyFind = EmptyFind::kClearsTarget}), new mainPhase);
  auto* watch = battle->addState(new attackDistanceCheckState, true);
  auto* strike = battle->addState(new attackState);
  auto* pause = battle->addState(new FSM::Package);

  watch->addNormalTransition(kStrike);
  strike->addNormalTransition(kPause);
  pause->addTimerTransition(kWatch, attackInterval);
}

}  // namespace AI
