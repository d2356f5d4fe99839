/*
 * Runs the bombardment of the terrace from three timers in a single state that has no transition
 * out. On entry guide chains become ranges of target points, and each cannonball then picks its
 * point from a range at random. The first expiry of the rising-shot timer sets the flag that lets
 * the two firing timers count.
 */
#include <algorithm>
#include <optional>

#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "level/scripts/common_states.h"
#include "level/scripts/intro.h"
#include "level/zone.h"
#include "player/bullets/bullet.h"

namespace AI {
namespace {

using common::FreshRandom;

// Three guns fire at the terrace for as long as the hero is on it, once the first shot has been seen to go
// up.
class CannonFireState : public FSM::StateOf<Zone> {
 public:
  void onEnter() override {
    rangeA_ = rangeOf(kSlowTargets);
    rangeB_ = rangeOf(kLightTargets);
    rangeC_ = rangeOf(kHeavyTargets);
    // The head starts time the first shots: against limits of 2 and 1.2, gun A fires about 0.2
    // seconds after the start and the other pair begins after 0.6. timerC_ is already at its
    // limit, so a shot rises on the first update.
    timerA_ = 1.8f;
    timerB_ = 0.6f;
    timerC_ = 3;
  }

  void update(float dt) override {
    if (started_) {
      timerA_ += dt;
      if (timerA_ >= 2) {
        fire(rangeA_, Projectile::kHeavyCannonball);
        timerA_ = 0;
      }
      timerB_ += dt;
      if (timerB_ >= 1.2f) {
        // Light and heavy take turns, so each comes about every 2.4 seconds. The turn passes even
        // if the range is missing.
        toggle_ ? fire(rangeC_, Projectile::kHeavyCannonball) : fire(rangeB_, Projectile::kLightCannonball);
        timerB_ = 0;
        toggle_ = !toggle_;
      }
    }
    timerC_ += dt;
    if (timerC_ >= 3) {
      showRisingShot();
      timerC_ = 0;
    }
    State::update(dt);
  }

 private:
  enum Chain { kSlowTargets, kLightTargets, kHeavyTargets, kMuzzles };
  // The first and the last of a run of guide points.
  using Range = std::optional<std::pair<int, int>>;

  Range rangeOf(Chain chain) const {
    const std::vector<int> ends = owner().getGuideChain(chain);
    if (ends.size() < 2) return std::nullopt;
    // std::minmax returns references into ends, which the return type copies into ints before ends
    // is gone. Ends of 9 and 5 become 5 to 9.
    return std::minmax(ends[0], ends[1]);
  }

  void fire(const Range& range, int projectile) {
    if (!range) return;
    Bullet::fire({.projectile = projectile,
                  .generator = &owner(),
                  .position = owner().getGuideInfo(FreshRandom().nextInt(range->first, range->second)),
                  .filter = Filters::kEnemyBullet,
                  .atk = 1});
  }

  void showRisingShot() {
    // Set ahead of the check for muzzles, so that the guns start even in a room without chain 3.
    const bool isFirst = !std::exchange(started_, true);
    const std::vector<int> muzzles = owner().getGuideChain(kMuzzles);
    if (muzzles.empty()) return;
    const Vec2 position = owner().getGuideInfo(isFirst ? muzzles.front() : FreshRandom().pick(muzzles));
    Play::addChildToPlayLayer(zald::Effect::create(position, EffectId::kRisingShot),
                              common::playLayerIdx::kTop);
  }

  Range rangeA_;
  Range rangeB_;
  Range rangeC_;
  float timerA_ = 0;
  float timerB_ = 0;
  bool toggle_ = false;
  float timerC_ = 0;
  bool started_ = false;
};

}  // namespace

FSM::EnginePtr ZoneAI::Intro_08_10::create(Node* zone) {
  enum Child { kStart, kResumeAll, kCannonFire };

  auto engine = std::make_unique<Intro_08_10>(zone);
  FSM::Package& root = engine->root();
  root.addState(new FSM::State, true)->addEventTransition(kResumeAll, Message::START_ZONE_SCRIPT);
  root.addState(new ZoneAI_CommonPackage::resumeAllActorState)->addNormalTransition(kCannonFire);
  root.addState(new CannonFireState);
  return engine;
}

}  // namespace AI
