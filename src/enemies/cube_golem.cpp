#include "enemies/cube_golem.h"

#include "enemies/monster_states.h"

namespace AI::Actor {
namespace {

constexpr cubeGolem::Tuning kEasy{.restTime = 3};
constexpr cubeGolem::Tuning kNormal{.restTime = 2};
constexpr float kWindUpSeconds = 1;
constexpr Vec2 kThrowOffset{0, 12};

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
  return build(owner, &cubeGolem::setup, byDifficulty(kEasy, kNormal));
}

void cubeGolem::setup(const Tuning& tuning) {
  enum Child { kWalk, kWindUp, kThrow };

  auto* battle = addSleepAndBattle(root(), braking(new SleepState));
  auto* walk = battle->addState(new ApproachState, true);
  auto* windUp = battle->addState(braking(new CommonPackage::Animation(ani::kAttackReady)));
  auto* hurl = battle->addState(braking(new attackState));

  walk->addNormalTransition(kWindUp);
  windUp->addTimerTransition(kThrow, kWindUpSeconds);
  hurl->addTimerTransition(kWalk, tuning.restTime);
}

}  // namespace AI::Actor
