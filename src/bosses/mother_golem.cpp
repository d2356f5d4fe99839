/*
 * Builds a boss that sleeps, wakes and then runs through a fixed cycle of four attacks until he
 * dies. Each attack is a state that ends by itself, and a plain state with a timer after it makes
 * the pause. The difficulty picks a table of counts and times, and both tables go through the same
 * builder. The hero's position is read again for each ember and pillar, and neither is fired while
 * there is no hero.
 */
#include "bosses/mother_golem.h"

#include "bosses/boss_states.h"
#include "framework/random.h"

namespace AI::Actor {
namespace {

class fireBulletLikeCircleShapeState : public RingSweep {
 public:
  explicit fireBulletLikeCircleShapeState(int shots) : RingSweep(shots, kInterval) {}

 private:
  static constexpr float kInterval = 0.07f;

  void fireRound(int shot) override {
    // One angle gives both the direction of flight and the angle of the shard, so the two agree.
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
  // Takes only the pairs and the spread from the burst. Its pause is used by addAttacks().
  explicit fireBulletState2(const motherGolem::Burst& burst)
      : Salvo(burst.pairs, kInterval), firstSpreadStep_(burst.firstSpreadStep) {}

 private:
  static constexpr float kInterval = 0.2f;
  static constexpr float kSpreadStep = 22.5f;
  static constexpr float kRadius = 60;

  Vec2 muzzle() const { return owner().getPosition() + Vec2{0, 34}; }

  // Gives the middle line of the burst at a length of 60, so the embers start on a circle of that
  // radius about the muzzle.
  void aim() override { aim_ = (Play::getPlayerPosition() - muzzle()).normalized() * kRadius; }

  void fireRound(int pair) override {
    // With a firstSpreadStep of 2, pair 0 stands at 45 degrees and pair 1 at 67.5. With 4, pair 0
    // already stands at 90, straight out to the sides.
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
      // The wait comes before each strike, the first included, which gives the hero a moment: with
      // an interval of 1.5 seconds the pillars rise after about 1.5 and 3 seconds.
      co_await atLeast(interval_);
      if (Play::getPC()) strikeAt(Projectile::kFirePillar, Play::getPlayerPosition());
      playFX(Sound::fx_EnemyFire_01);
    }
  }

  float interval_;
  int strikes_;
};

using sleepState = FSM::Package;
using wakeupState = CommonPackage::AnimationOnce;

class mainPhase : public FSM::OwnedBy<Monster, CommonPackage::BossBattleBGM> {
  void onEnter() override {
    // Replaces the wakeup animation, which plays only once. None of the attack classes here sets
    // an animation, so this loop carries on through them.
    owner().runAniRepeat(ani::kIdle);
    BossBattleBGM::onEnter();
  }
};

// Each attack is followed by its pause, and the last pause leads back to the first attack.
void addAttacks(FSM::Package& phase, std::initializer_list<std::pair<FSM::State*, float>> attacks) {
  // Attacks take the even indexes and pauses the odd ones. Four attacks fill 0 to 7: pause 1 leads
  // to attack 2, and pause 7 back to 0. The phase has to be empty beforehand, or index 0 would not
  // be the first attack.
  for (const auto& [attack, pauseSeconds] : attacks) {
    phase.addState(attack, attack == attacks.begin()->first);
    auto* pause = phase.addState(new FSM::State);
    attack->addNormalTransition(pause->index());
    const bool isLast = attack == std::prev(attacks.end())->first;
    // The next attack is not added yet at this point; its index is known only because it directly
    // follows this pause.
    pause->addTimerTransition(isLast ? 0 : pause->index() + 1, pauseSeconds);
  }
}

}  // namespace

FSM::EnginePtr motherGolem::create(Monster& owner) { return build(owner, &motherGolem::setup); }

void motherGolem::setup() {
  // The values are child indexes and have to follow the order of the addState() calls, with the
  // dying state second under the root.
  enum RootChild { kLife, kDying };
  enum LifeChild { kSleep, kWakeup, kFight };

  auto* life = root().addState(new CommonPackage::BossBattleReadyBGM, true);
  auto* sleep = life->addState(new sleepState, true);
  auto* wakeup = life->addState(new wakeupState(ani::kWakeup));
  auto* main = life->addState(new mainPhase);
  isEasy() ? setup_forEasy(main) : setup_forNormal(main);
  // He never moves, so nothing need brake him while he dies.
  root()
      .addState(new ActorState::DyingWithVibrationAndExplosionState(ActorState::Vibration{}))
      ->addNormalTransition(FSM::kLeave);

  life->addEventTransition(kDying, Message::DIE);
  // The sleep state is an empty package that never ends by itself, so this is what gets him up.
  wakeOnSightOrHit(*sleep, kWakeup);
  wakeup->addNormalTransition(kFight);
}

// The pauses add up to 3 + 2 + 3 + 3.5 = 11.5 seconds a cycle, and the two bursts fire 6 embers.
void motherGolem::setup_forEasy(FSM::Package* phase) {
  setupMainPhase(phase, {.circleShots = 10,
                         .circlePause = 3,
                         .firstBurst = {.pairs = 1, .firstSpreadStep = 4, .pause = 2},
                         .secondBurst = {.pairs = 2, .firstSpreadStep = 3, .pause = 3},
                         .strikeInterval = 1.5f,
                         .strikes = 2,
                         .strikePause = 3.5f});
}

// Here the pauses take only 2 + 1 + 3 + 1 = 7 seconds, and the bursts fire 10 embers.
void motherGolem::setup_forNormal(FSM::Package* phase) {
  setupMainPhase(phase, {.circleShots = 14,
                         .circlePause = 2,
                         .firstBurst = {.pairs = 2, .firstSpreadStep = 3, .pause = 1},
                         .secondBurst = {.pairs = 3, .firstSpreadStep = 2, .pause = 3},
                         .strikeInterval = 1,
                         .strikes = 3,
                         .strikePause = 1});
}

void motherGolem::setupMainPhase(FSM::Package* phase, const Tuning& tuning) {
  // The order of this list is the order of the cycle, and each pause follows the attack beside it.
  // The states copy their numbers, so the tuning may be a temporary.
  addAttacks(*phase,
             {{new fireBulletLikeCircleShapeState(tuning.circleShots), tuning.circlePause},
              {new fireBulletState2(tuning.firstBurst), tuning.firstBurst.pause},
              {new fireBulletState2(tuning.secondBurst), tuning.secondBurst.pause},
              {new fireBulletLikePillarState(tuning.strikeInterval, tuning.strikes), tuning.strikePause}});
}

}  // namespace AI::Actor
