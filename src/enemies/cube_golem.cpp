/*
 * Runs a cube thrower through a loop of walking up, winding up and throwing, inside a battle phase
 * entered from sleep. Walking ends by itself, while the other two steps end by timer. The shot
 * goes off on entry to the throwing state, which then doubles as the rest.
 */
#include "enemies/cube_golem.h"

#include "enemies/monster_states.h"

namespace AI::Actor {
namespace {

constexpr float kWindUpSeconds = 1;
constexpr Vec2 kThrowOffset{0, 12};

using sleepState = SleepState;
using mainPhase = TargetPhase;
using moveState = ApproachState;

class attackState : public MonsterPackage {
  void onEnter() override {
    owner().runAniOnce(ani::kAttack);
    fire({.projectile = Projectile::kGolemCube,
          .position = owner().getPosition() + kThrowOffset,
          .direction = toTarget()});
    playFX(Sound::fx_EnemyFire_01);
    Package::onEnter();
  }
};

}  // namespace

FSM::EnginePtr cubeGolem::create(Monster& owner) {
  return buildForDifficulty(owner, &cubeGolem::setup_forEasy, &cubeGolem::setup_forNormal);
}

void cubeGolem::setup_forEasy() { setup(3); }
void cubeGolem::setup_forNormal() { setup(2); }

void cubeGolem::setup(float restTime) {
  enum Child { kWalk, kWindUp, kThrow };

  auto* battle = addSleepAndBattle(root(), braking(new sleepState({.emptyFind = EmptyFind::kClearsTarget})),
                                   new mainPhase);
  auto* walk = battle->addState(new moveState, true);
  auto* windUp = battle->addState(braking(new CommonPackage::Animation(ani::kAttackReady)));
  auto* hurl = battle->addState(braking(new attackState));

  walk->addNormalTransition(kWindUp);
  windUp->addTimerTransition(kThrow, kWindUpSeconds);
  // Counted from the throw: with the wind-up, normal difficulty spends 1 + 2 = 3 seconds a cycle
  // besides the walk, and easy 4.
  hurl->addTimerTransition(kWalk, restTime);
}

}  // namespace AI::Actor
