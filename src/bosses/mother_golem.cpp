#include "bosses/mother_golem.h"

#include "bosses/boss_states.h"
#include "framework/random.h"

namespace AI::Actor {
namespace {

constexpr motherGolem::Tuning kEasy{
    .circleShots = 10,
    .circlePause = 3,
    .firstBurst = {.pairs = 1, .firstSpreadStep = 4, .pause = 2},
    .secondBurst = {.pairs = 2, .firstSpreadStep = 3, .pause = 3},
    .strikeInterval = 1.5f,
    .strikes = 2,
    .strikePause = 3.5f,
};
constexpr motherGolem::Tuning kNormal{
    .circleShots = 14,
    .circlePause = 2,
    .firstBurst = {.pairs = 2, .firstSpreadStep = 3, .pause = 1},
    .secondBurst = {.pairs = 3, .firstSpreadStep = 2, .pause = 3},
    .strikeInterval = 1,
    .strikes = 3,
    .strikePause = 1,
};

class fireBulletLikeCircleShapeState : public RingSweep {
 public:
  explicit fireBulletLikeCircleShapeState(int shots) : RingSweep(shots, kInterval) {}

 private:
  static constexpr float kInterval = 0.07f;

  void fireRound(int shot) override {
    const float angle = clockwiseDegrees(shot);
    fire({.projectile = Projectile::kCrystalShard,
          .position = owner().getBodyAreaCenter(),
          .direction = common::directionOfAngle(angle),
          .angle = angle});
  }
};

// Pairs of embers form ever further out on either side, and all fly at the hero.
class fireBulletState2 : public Salvo {
 public:
  explicit fireBulletState2(const motherGolem::Burst& burst)
      : Salvo(burst.pairs, kInterval), firstSpreadStep_(burst.firstSpreadStep) {}

 private:
  static constexpr float kInterval = 0.2f;
  static constexpr float kSpreadStep = 22.5f;
  static constexpr float kRadius = 60;

  Vec2 muzzle() const { return owner().getPosition() + Vec2{0, 34}; }

  void aim() override { aim_ = (Play::getPlayerPosition() - muzzle()).normalized() * kRadius; }

  void fireRound(int pair) override {
    const float degrees = (pair + firstSpreadStep_) * kSpreadStep;
    fireFrom(muzzle() + turned(aim_, -degrees));
    fireFrom(muzzle() + turned(aim_, degrees));
  }

  void fireFrom(Vec2 start) const {
    if (!Play::getPC()) return;
    fire({.projectile = Projectile::kEmber,
          .position = start,
          .direction = Play::getPlayerPosition() - start});
  }

  int firstSpreadStep_;
  Vec2 aim_;
};

class fireBulletLikePillarState : public TimedBossAction {
 public:
  fireBulletLikePillarState(float interval, int strikes) : interval_(interval), strikes_(strikes) {}

 private:
  Steps steps() override {
    for (int strike = 0; strike < strikes_; ++strike) {
      co_await atLeast(interval_);
      if (Play::getPC()) strikeAt(Projectile::kFirePillar, Play::getPlayerPosition());
      playFX(Sound::fx_EnemyFire_01);
    }
  }

  float interval_;
  int strikes_;
};

class mainPhase : public FSM::OwnedBy<Monster, CommonPackage::BossBattleBGM> {
 public:
  explicit mainPhase(const motherGolem::Tuning& tuning) {
    constexpr int kFirstAttack = 0;
    addAttack(new fireBulletLikeCircleShapeState(tuning.circleShots), tuning.circlePause);
    addAttack(new fireBulletState2(tuning.firstBurst), tuning.firstBurst.pause);
    addAttack(new fireBulletState2(tuning.secondBurst), tuning.secondBurst.pause);
    addAttack(new fireBulletLikePillarState(tuning.strikeInterval, tuning.strikes), tuning.strikePause,
              kFirstAttack);
  }

 private:
  // An attack and the pause after it, which leads to the next attack added unless told otherwise.
  void addAttack(FSM::State* attack, float pauseSeconds, std::optional<int> next = {}) {
    addState(attack, !std::exchange(hasAttacks_, true));
    auto* pause = addState(new FSM::State);
    attack->addNormalTransition(pause->index());
    pause->addTimerTransition(next.value_or(pause->index() + 1), pauseSeconds);
  }

  void onEnter() override {
    owner().runAniRepeat(ani::kIdle);
    BossBattleBGM::onEnter();
  }

  bool hasAttacks_ = false;
};

}  // namespace

FSM::EnginePtr motherGolem::create(Monster& owner) {
  return build(owner, &motherGolem::setup, byDifficulty(kEasy, kNormal));
}

void motherGolem::setup(const Tuning& tuning) {
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kWakeup, kFight };

  auto* life = root().addState(new CommonPackage::BossBattleReadyBGM, true);
  auto* sleep = life->addState(new FSM::Package, true);
  auto* wakeup = life->addState(new CommonPackage::AnimationOnce(ani::kWakeup));
  life->addState(new mainPhase(tuning));
  addDying(root());

  life->addEventTransition(kDying, Message::DIE);
  wakeOnSightOrHit(*sleep, kWakeup);
  wakeup->addNormalTransition(kFight);
}

}  // namespace AI::Actor
