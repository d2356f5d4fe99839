/*
 * Scripts the intro rooms as coroutines, each wrapped in an engine by a create function. One room
 * shakes under distant shots, one is under cannon fire, and one stages the captain's entrance
 * while the hero is held and then sets the troops on him. The shots and the ambush have an opening
 * for the first visit only. The easy ambush replaces just the closing attack step.
 */
#include "level/scripts/intro.h"

#include <algorithm>

#include "enemies/monster.h"
#include "framework/effect.h"
#include "framework/random.h"
#include "level/play_layer.h"
#include "level/region.h"
#include "level/scripts/common_states.h"
#include "level/scripts/directions.h"
#include "level/scripts/script.h"
#include "level/zone.h"
#include "player/bullets/bullet.h"

namespace AI::ZoneAI {
namespace {

using common::FreshRandom;
using FSM::moreThan;

class Sweeping : public RoomScript {
  Steps steps() override {
    if (isFirstVisit()) {
      Play::sendToHero(Message::RESUME);
      co_await holdHero();
      Play::sendToHero(Message::CLEANUP_GESTURE);
      co_await moreThan(5);
      co_await distantShot();
      co_await moreThan(1);
    }
    for (;;) {
      resumeRoom();
      co_await moreThan(secondsBetweenShots_);
      co_await distantShot();
    }
  }

  // There is no co_await in here, so the gesture and the music start at the call itself, and the
  // caller waits only for the shake that is returned.
  Steps distantShot() {
    Play::sendToHero(Message::SURPRISE_GESTURE);
    if (Region* region = Region::running()) {
      region->regionBGM = Music::kBattle;
      region->playRegionBGM();
    }
    owner().bgm = Music::kNone;
    return cameraShake();
  }

  // Drawn once per script, so a room that gets 4.7 seconds keeps that pause between all its shots.
  float secondsBetweenShots_ = common::ZaldMath::getRandom_Float(4, 6);
};

class CannonFireState : public RoomScript {
  enum Chain { kSlowTargets, kLightTargets, kHeavyTargets, kMuzzles };

  struct Reload {
    float seconds;
    float elapsed;

    bool isOver(float dt) {
      elapsed += dt;
      if (elapsed < seconds) return false;
      elapsed = 0;
      return true;
    }
  };

  Steps steps() override {
    resumeRoom();
    // The elapsed times are head starts. The muzzle is due in the first update; after it the slow
    // gun needs 0.2 seconds more and the quick one 0.6.
    Reload slowGun{.seconds = 2, .elapsed = 1.8f};
    Reload quickGun{.seconds = 1.2f, .elapsed = 0.6f};
    Reload muzzle{.seconds = 3, .elapsed = 3};
    for (;;) {
      const float dt = co_await FSM::nextUpdate();
      // The flag is tested first, so the clocks of both guns stand still until the first rising
      // shot has been shown.
      if (hasOpenedFire_ && slowGun.isOver(dt)) fire(Projectile::kHeavyCannonball, kSlowTargets);
      if (hasOpenedFire_ && quickGun.isOver(dt)) {
        isHeavyNext_ ? fire(Projectile::kHeavyCannonball, kHeavyTargets)
                     : fire(Projectile::kLightCannonball, kLightTargets);
        isHeavyNext_ = !isHeavyNext_;
      }
      if (muzzle.isOver(dt)) showRisingShot();
    }
  }

  void fire(int projectile, Chain targets) {
    const std::vector<int> ends = owner().getGuideChain(targets);
    if (ends.size() < 2) return;
    // The first two entries are the ends of a range of guide points, in either order: 40 and 35
    // give a target numbered between 35 and 40. The points in between must therefore exist.
    const auto [first, last] = std::minmax(ends[0], ends[1]);
    Bullet::fire({.projectile = projectile,
                  .generator = &owner(),
                  .position = owner().getGuideInfo(FreshRandom().nextInt(first, last)),
                  .filter = Filters::kEnemyBullet,
                  .atk = 1});
  }

  void showRisingShot() {
    // The exchange sets the flag and tells whether it was unset. It comes before the test for
    // muzzles, so the guns open fire even in a room that has none.
    const bool isFirst = !std::exchange(hasOpenedFire_, true);
    const std::vector<int> muzzles = owner().getGuideChain(kMuzzles);
    if (muzzles.empty()) return;
    const Vec2 position = owner().getGuideInfo(isFirst ? muzzles.front() : FreshRandom().pick(muzzles));
    Play::addChildToPlayLayer(zald::Effect::create(position, EffectId::kRisingShot),
                              common::playLayerIdx::kTop);
  }

  bool hasOpenedFire_ = false;
  bool isHeavyNext_ = false;
};

class Ambush : public RoomScript {
  static constexpr int kCaptainPoint = 3;
  static constexpr int kCaptainChain = 12;
  static constexpr float kCaptainReach = 5;

  Steps steps() override {
    if (!isFirstVisit()) co_return resumeRoom();

    co_await holdHero();
    co_await moreThan(0.5f);
    co_await panTo(kEntranceViewPoint);
    co_await moreThan(0.1f);
    ZoneAI_CommonPackage::resumeEnemies();
    co_await enemyAction(troops(), 2);
    co_await bossAction();
    co_await bossOrder();
    co_await returnCameraToHero();
    co_await attack();
  }

  Steps bossAction() {
    // The reference keeps the captain alive across the waits. Without one the door still opens and
    // the pauses still run; only his walk and the camera are left out.
    const RefPtr<Monster> leader = captain();
    if (leader) {
      enterAt(*leader, kCaptainPoint, kCaptainChain);
      cameraFollows(leader);
    }
    co_await moreThan(2);
    if (zaldNode* door = PlayLayer::named(kEntranceDoor)) door->send(Message::TRIGGER);
    co_await moreThan(0.5f);
    const std::vector<int> way = owner().getGuideChain(kCaptainChain);
    if (leader && !way.empty()) co_await arrivalAt(leader.get(), way.back(), kCaptainReach);
  }

  // The one step that a derived ambush changes; it is the last, so the hero is still held when it
  // begins.
  virtual Steps attack() {
    releaseHero();
    co_return setOnHero(troops());
  }
};

// The hero is not released: the next room does that.
class AmbushWithEscape : public Ambush {
  static constexpr int kEscapeChain = 13;
  static constexpr int kEscapePoint = 102;

  Steps attack() override {
    Play::sendToHero(Message::SURPRISE_GESTURE);
    // The troops attack while the hero is still held. After one second the script itself walks him
    // out along the escape chain.
    setOnHero(troops());
    co_await moreThan(1);
    co_await walkHero(kEscapeChain, kEscapePoint);
  }
};

}  // namespace

FSM::EnginePtr Intro_07_10::create(Node* zone) { return scriptOf(zone, new Sweeping); }

FSM::EnginePtr Intro_08_10::create(Node* zone) { return scriptOf(zone, new CannonFireState); }

FSM::EnginePtr Intro_10_10::create(Node* zone) { return scriptOf(zone, new Ambush); }

FSM::EnginePtr Intro_10_10::create_forEasy(Node* zone) { return scriptOf(zone, new AmbushWithEscape); }

}  // namespace AI::ZoneAI
