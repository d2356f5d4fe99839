/*
 * Lets a hand crawl after its target and then attack in four timed steps, over and over. A chase
 * is wrapped round both states and does the moving, so they only set the speed rate, the facing
 * and the animation. Once awake the hand has no way back to sleep, and a hit does not interrupt
 * it.
 */
#include "enemies/hand_of_under.h"

#include "enemies/monster_states.h"

namespace AI::Actor {
namespace {

constexpr float kCrawlSpeedRate = 0.5f;
constexpr float kShortestCrawl = 0.5f;
// As a share of the attack distance: a hero who gets further away than this is struck at straight away.
constexpr float kPursuitReach = 1.1f;

using sleepState = SleepState;

// The slow rate is not undone on leaving, because the attack that follows sets its own at once.
class moveState : public MonsterPackage {
  void onEnter() override {
    owner().keepAniRepeating(ani::kMove);
    setSpeedRate(kCrawlSpeedRate);
    crawled_ = 0;
    Package::onEnter();
  }

  void update(float dt) override {
    faceTarget();
    crawled_ += dt;
    // The shortest crawl keeps two attacks apart even when the target never leaves the reach.
    if (crawled_ > kShortestCrawl && distanceToTarget() < attackDistance()) return onTransition();
    Package::update(dt);
  }

  float crawled_ = 0;
};

// The chase goes on throughout; the steps only change its speed and its look.
class AttackState : public SteppedPackage {
 public:
  explicit AttackState(const handOfUnder::Tuning& tuning) : tuning_(tuning) {}

 private:
  Steps steps() override {
    setSpeedRate(tuning_.readySpeedRate);
    // The looped animation starts when the ready one ends, which need not be when the ready time
    // is over.
    owner().runAniCallback(ani::kAttackReady, [this] { owner().runAniRepeat(ani::kAttack); });
    co_await atLeast(tuning_.readyTime);

    setSpeedRate(tuning_.followSpeedRate);
    // Adds up the update times that the wait hands back. The distance is first tested after one
    // update, so the pursuit lasts at least that long. With an attack distance of 50 it breaks off
    // beyond 55, or else once followTimeMax has passed.
    float pursued = 0;
    do {
      pursued += co_await nextUpdate();
    } while (pursued <= tuning_.followTimeMax && distanceToTarget() <= attackDistance() * kPursuitReach);
    co_await nextUpdate();

    setSpeedRate(tuning_.strikeSpeedRate);
    co_await animation(owner(), ani::kAttackEnd);

    setSpeedRate(tuning_.recoverSpeedRate);
    co_await moreThan(tuning_.recoverTime);
    co_await nextUpdate();
  }

  void update(float dt) override {
    faceTarget();
    SteppedPackage::update(dt);
  }

  // Restores the full rate and ends the looped animation, also when the steps are cut short.
  void onExit() override {
    SteppedPackage::onExit();
    owner().stopAni();
    setSpeedRate(1);
  }

  handOfUnder::Tuning tuning_;
};

}  // namespace

FSM::EnginePtr handOfUnder::create(Monster& owner) {
  faceAtRandom(&owner);
  return buildForDifficulty(owner, &handOfUnder::setup_forEasy, &handOfUnder::setup_forNormal);
}

// Normal winds up for 0.8 seconds longer at full speed, and is faster by 0.1 in each of the three
// later steps.
void handOfUnder::setup_forEasy() { setup(1.2f, 1, 2, 1, 0.7f, 0.4f, 0.1f); }
void handOfUnder::setup_forNormal() { setup(2, 1, 2, 1, 0.8f, 0.5f, 0.2f); }

void handOfUnder::setup(float readyTime, float followTimeMax, float recoverTime, float readySpeedRate,
                        float followSpeedRate, float strikeSpeedRate, float recoverSpeedRate) {
  enum Child { kSleep, kCrawl, kAttack };

  auto* sleep = root().addState(
      braking(new sleepState({.hitTargetsHero = true, .emptyFind = EmptyFind::kClearsTarget})), true);
  auto* crawl = root().addState(chasing(new moveState));
  auto* attack = root().addState(chasing(new AttackState({.readyTime = readyTime,
                                                          .followTimeMax = followTimeMax,
                                                          .recoverTime = recoverTime,
                                                          .readySpeedRate = readySpeedRate,
                                                          .followSpeedRate = followSpeedRate,
                                                          .strikeSpeedRate = strikeSpeedRate,
                                                          .recoverSpeedRate = recoverSpeedRate})));

  sleep->addEventTransition(kCrawl, Message::TARGET_FOUND);
  crawl->addNormalTransition(kAttack);
  attack->addNormalTransition(kCrawl);
}

}  // namespace AI::Actor
