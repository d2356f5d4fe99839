/*
 * Runs a bomb from burning through its explosion to its removal. The outer package counts the
 * delay until the body turns solid, while its child states follow one another. Inside the burning
 * state, damage switches between braking and knockback without disturbing the fuse, which the
 * burning state counts itself.
 */
#include "player/items/bomb.h"

#include "behaviour/common_packages.h"
#include "behaviour/common_states.h"
#include "behaviour/reaction_states.h"
#include "framework/effect_states.h"
#include "framework/sound.h"
#include "level/objects/object.h"
#include "player/bullets/bullet.h"
#include "player/items/sub_weapon.h"
#include "tables/item_info.h"

namespace AI {
namespace {

constexpr float kFuseSeconds = 3;

// The bomb turns solid only when the hero has had time to step off it.
class ActiveB2BodyState : public FSM::PackageOf<zald::Object> {
  static constexpr float kDelay = 0.5f;

  void onEnter() override {
    timer_ = 0;
    activated_ = false;
    Package::onEnter();
  }

  void update(float dt) override {
    timer_ += dt;
    // The exchange sets the flag within the test, so the body is activated once per entry.
    if (timer_ > kDelay && !std::exchange(activated_, true)) {
      owner().activateOnEnter = true;
      owner().setActiveB2Body(true);
    }
    Package::update(dt);
  }

  float timer_ = 0;
  bool activated_ = false;
};

class BounceState : public zald::effectState::BounceState {
  using Throb = zald::effectState::BounceState;

  void onEnter() override {
    elapsed_ = 0;
    Throb::onEnter();
  }

  void update(float dt) override {
    elapsed_ += dt;
    if (elapsed_ > kFuseSeconds) return onTransition();
    // Green and blue fall from 1 to 0.5 over the fuse; halfway, at 1.5 seconds, they are at 0.75.
    const float paleness = 1 - elapsed_ / kFuseSeconds / 2;
    owner().setViewColor(1, paleness, paleness, 1);
    Throb::update(dt);
  }

  float elapsed_ = 0;
};

class ExplosionBombState : public FSM::StateOf<zald::Object> {
  void update(float) override {
    // An item missing from the table gives no blast, but the sound and the transition still
    // follow, so the bomb does not get stuck here.
    if (const auto item = common::itemInfoTable::get(owner().getInfo().data["itemIdx"].asInt())) {
      Shot blast = zald::SubWeapon::shotOf(*item, owner().getPosition());
      blast.filter = Filters::kBombExplosion;
      blast.layer = common::playLayerIdx::kBottom;
      Bullet::fire(blast);
    }
    playFX(Sound::fx_Damaged_Boss_01);
    onTransition();
  }
};

}  // namespace

FSM::EnginePtr SubweaponObjectEngine::create(zald::Object& bomb) {
  // These values number the states in the order they are added below, so the two must be changed
  // together.
  enum Stage { kBurn, kExplode, kDestroy };
  enum Motion { kBrake, kKnockback };

  auto engine = std::make_unique<SubweaponObjectEngine>(&bomb);
  auto* life = engine->root().addState(new ActiveB2BodyState, true);
  auto* burn = life->addState(new BounceState, true);
  auto* explode = life->addState(new ExplosionBombState);
  life->addState(new CommonState::Destroy);
  burn->addNormalTransition(kExplode);
  explode->addNormalTransition(kDestroy);

  auto* sizzle = burn->addState(new CommonPackage::Animation(zald::ani::kAttack), true);
  auto* brake = sizzle->addState(new Player::SlowDownAndStopPackage, true);
  auto* knockback = sizzle->addState(new ActorState::KnockbackState);
  brake->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kBrake);
  return engine;
}

}  // namespace AI
