#include "bosses/star_of_agly/small_stars.h"

#include "bosses/star_of_agly/star_states.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::Actor {
namespace NS_StarOfAgly {
namespace {

using common::ZaldMath;

constexpr starOfAgly::Tuning kEasy{
    .hitSlowRate = 0.4f, .hitSlowTime = 0.5f, .fireInterval = 4, .summonChance = 20};
constexpr starOfAgly::Tuning kNormal{
    .hitSlowRate = 0.5f, .hitSlowTime = 0.3f, .fireInterval = 3, .summonChance = 30};

struct Look {
  EffectId core;
  EffectId cap;
  Vec2 center;
};
constexpr Look kPlainLook{EffectId::kSmallStarCore, EffectId::kSmallStarCap, {24, 24}};
constexpr Look kShooterLook{EffectId::kShootingStarCore, EffectId::kShootingStarCap, {27, 27}};

enum LifeChild { kCalm, kBounce, kFire };

class DamagedBounceState : public JellyAction {
  Steps steps() override {
    co_await jelly_.wobble();
    co_await nextUpdate();
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) {
      owner().initViewScale();
      onEnter();
    }
    Package::onEvent(event);
  }
};

class FireState : public JellyAction {
 public:
  explicit FireState(int summonChance) : summonChance_(summonChance) {}

 private:
  Steps steps() override {
    constexpr Vec2 kOverhead{0, 40};
    owner().runAniOnce(ani::kAttackReady);
    co_await nextUpdate();
    chargeMark_.hold(attachEffect(EffectId::kShotCharge, kOverhead));
    co_await jelly_.swell();
    chargeMark_.end();
    co_await nextUpdate();
    if (ZaldMath::getRandom_Int(1, 100) > summonChance_ || !summon()) fire();
    co_await jelly_.wobble();
  }

  void onExit() override {
    JellyAction::onExit();
    chargeMark_.end();
  }

  void fire() const {
    if (!Play::getPC()) return;
    const Vec2 toHero = Play::getPlayerPosition() - owner().getPosition();
    lob(Projectile::kLob, toHero, toHero.length());
    playFX(Sound::fx_EnemyFire_01);
  }

  bool summon() const {
    constexpr int kMostActors = 7;
    const std::optional<Vec2> start = findSeedStart();
    if (!start || Play::getPlayZone()->getEnemyCount() > kMostActors) return false;
    throwSeed(*start, Vec2{0, 1}.rotated(ZaldMath::getRandomRadian_ZeroTo2PI()));
    playFX(Sound::fx_EnemyFire_01);
    return true;
  }

  int summonChance_;
  zald::EffectHandle chargeMark_;
};

class LivePhase : public SpinningPhase {
 public:
  LivePhase(const Look& look, const starOfAgly::Tuning& tuning)
      : look_(look), hitSlowRate_(tuning.hitSlowRate), slowClock_(tuning.hitSlowTime) {
    calm_ = addState(new FSM::Package, true);
    calm_->addEventTransition(kBounce, Message::DAMAGED);
    addState(new DamagedBounceState)->addNormalTransition(kCalm);
  }

  void addFire(float interval, int summonChance) {
    calm_->addTimerTransition(kFire, interval);
    addState(new FireState(summonChance))->addNormalTransition(kCalm);
  }

 private:
  zald::Effect* decorate() override {
    zald::Effect* core = addPart(owner().getView(), look_.core, look_.center);
    addEye(owner().getView(), look_.center);
    addPart(owner().getView(), look_.cap, look_.center);
    return core;
  }

  void onEnter() override {
    isSlowed_ = false;
    SpinningPhase::onEnter();
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) {
      setSpeedRate(hitSlowRate_);
      slowClock_.restart();
      isSlowed_ = true;
    }
    Package::onEvent(event);
  }

  void update(float dt) override {
    if (isSlowed_ && slowClock_.tick(dt)) {
      setSpeedRate(1);
      isSlowed_ = false;
    }
    SpinningPhase::update(dt);
  }

  Look look_;
  float hitSlowRate_;
  Interval slowClock_;
  bool isSlowed_ = false;
  FSM::State* calm_;
};

LivePhase* addLifeAndDeath(FSM::Package& root, const Look& look, const starOfAgly::Tuning& tuning) {
  auto* life = root.addState(new LivePhase(look, tuning), true);
  auto* dying = addDying(root, {.duration = 1, .explosionInterval = 0.1f, .soundInterval = 0.2f});
  life->addEventTransition(dying->index(), Message::DIE);
  return life;
}

}  // namespace
}  // namespace NS_StarOfAgly

using namespace NS_StarOfAgly;

FSM::EnginePtr starOfAgly::create_Battle(Monster& owner) {
  return build(owner, &starOfAgly::setup, byDifficulty(kEasy, kNormal));
}

void starOfAgly::setup(const Tuning& tuning) { addLifeAndDeath(root(), kPlainLook, tuning); }

FSM::EnginePtr starOfAgly2::create_Battle(Monster& owner) {
  return build(owner, &starOfAgly2::setup, byDifficulty(kEasy, kNormal));
}

void starOfAgly2::setup(const starOfAgly::Tuning& tuning) {
  addLifeAndDeath(root(), kShooterLook, tuning)->addFire(tuning.fireInterval, tuning.summonChance);
}

}  // namespace AI::Actor
