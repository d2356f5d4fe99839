/*
 * Builds the fighting side of two small stars as state machines. The root holds a spinning life
 * and a dying state, and DIE leads from the first to the second. Inside the life a calm child
 * gives way to a wobble on a hit and, for starOfAgly2, to an attack after a timer; both lead back
 * to calm. The life itself handles the slowdown, so a hit slows the star whichever child is
 * running.
 */
#include "bosses/star_of_agly/small_stars.h"

#include "bosses/star_of_agly/star_states.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::Actor {
namespace NS_StarOfAgly {
namespace {

using common::ZaldMath;

// The effects hung on one kind of star, and the point of its view at which core, eye and cap are
// all placed.
struct Look {
  EffectId core;
  EffectId cap;
  Vec2 center;
};
constexpr Look kPlainLook{EffectId::kSmallStarCore, EffectId::kSmallStarCap, {24, 24}};
constexpr Look kShooterLook{EffectId::kShootingStarCore, EffectId::kShootingStarCap, {27, 27}};

// These are child indices, so the addState calls must keep this order; addFire supplies the last
// one.
enum LifeChild { kCalm, kBounce, kFire };

class DamagedBounceState : public JellyAction {
  Steps steps() override {
    co_await jelly_.wobble();
    co_await nextUpdate();
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) {
      // The restart calls onEnter without onExit, so nothing has undone the squash of the wobble
      // in progress; the scale is reset first.
      owner().initViewScale();
      onEnter();
    }
    Package::onEvent(event);
  }
};

class LivePhase : public SpinningPhase {
 public:
  LivePhase(const Look& look, float hitSlowRate, float hitSlowTime)
      : look_(look), hitSlowRate_(hitSlowRate), slowClock_(hitSlowTime) {
    calm_ = addState(new FSM::Package, true);
    calm_->addEventTransition(kBounce, Message::DAMAGED);
    addState(new DamagedBounceState)->addNormalTransition(kCalm);
  }

  // Call this at most once and straight after construction, so that the new child gets index
  // kFire. The attack gets no DAMAGED transition, so a hit slows the star but does not send it
  // from here to the wobble.
  void addFire(float interval, FSM::State* fire) {
    calm_->addTimerTransition(kFire, interval);
    addState(fire)->addNormalTransition(kCalm);
  }

 private:
  zald::Effect* decorate() override {
    // Returning the core makes it the part that turns; eye and cap hang beside it on the view and
    // do not turn with it.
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
      // A further hit restarts the clock: with a slow time of 0.5 seconds, hits at 0 and 0.3 keep
      // the star slow until 0.8.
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

LivePhase* addLifeAndDeath(FSM::Package& root, const Look& look, float hitSlowRate, float hitSlowTime) {
  auto* life = root.addState(new LivePhase(look, hitSlowRate, hitSlowTime), true);
  auto* dying = addDying(root, {.duration = 1, .explosionInterval = 0.1f, .soundInterval = 0.2f});
  life->addEventTransition(dying->index(), Message::DIE);
  return life;
}

}  // namespace
}  // namespace NS_StarOfAgly

namespace NS_StarOfAgly2 {
namespace {

using namespace NS_StarOfAgly;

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
    // With a chance of 20, rolls of 1 to 20 try a summon and 21 to 100 fire; a summon that fails
    // also ends in a shot.
    if (ZaldMath::getRandom_Int(1, 100) > summonChance_ || !summon()) fire();
    co_await jelly_.wobble();
  }

  void onExit() override {
    JellyAction::onExit();
    // Leaving in mid-charge, as on DIE, skips the end() in steps, so the mark is ended here too.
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
    const Zone* zone = Play::getPlayZone();
    // A count of seven still allows another star; eight does not.
    if (!zone || zone->getEnemyCount() > kMostActors) return false;
    const std::optional<Vec2> start = findSeedStart();
    if (!start) return false;
    throwSeed(*start, Vec2{0, 1}.rotated(ZaldMath::getRandomRadian_ZeroTo2PI()));
    playFX(Sound::fx_EnemyFire_01);
    return true;
  }

  int summonChance_;
  zald::EffectHandle chargeMark_;
};

}  // namespace
}  // namespace NS_StarOfAgly2

using namespace NS_StarOfAgly;

FSM::EnginePtr starOfAgly::create_Battle(Monster& owner) {
  return buildForDifficulty(owner, &starOfAgly::setup_forEasy, &starOfAgly::setup_forNormal);
}

void starOfAgly::setup_forEasy() { setup(0.4f, 0.5f); }
void starOfAgly::setup_forNormal() { setup(0.5f, 0.3f); }

void starOfAgly::setup(float hitSlowRate, float hitSlowTime) {
  addLifeAndDeath(root(), kPlainLook, hitSlowRate, hitSlowTime);
}

FSM::EnginePtr starOfAgly2::create_Battle(Monster& owner) {
  return buildForDifficulty(owner, &starOfAgly2::setup_forEasy, &starOfAgly2::setup_forNormal);
}

void starOfAgly2::setup_forEasy() { setup(0.4f, 0.5f, 4, 20); }
void starOfAgly2::setup_forNormal() { setup(0.5f, 0.3f, 3, 30); }

void starOfAgly2::setup(float hitSlowRate, float hitSlowTime, float fireInterval, float summonChance) {
  addLifeAndDeath(root(), kShooterLook, hitSlowRate, hitSlowTime)
      ->addFire(fireInterval, new NS_StarOfAgly2::FireState(static_cast<int>(summonChance)));
}

}  // namespace AI::Actor
