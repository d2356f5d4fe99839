/*
 * Runs the volleys, the room-wide strike, the wand's hit and the orb with its beam shots. The
 * volley and wand states take the shooter from the blackboard on entry and erase it on exit,
 * because the same tree is replayed at every firing. Contact callbacks only record a node or
 * strike it, and update does the rest before handing on through onTransition. The orb fires
 * separate bullets, which look for their own targets.
 */
#include "player/bullets/skill_states.h"

#include "framework/effect.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "player/hud/ui_layer.h"
#include "player/items/inventory.h"
#include "player/items/weapon.h"

namespace AI::BulletEngine {
namespace {

// What the thunder and the orb seek out.
constexpr int kTargetTags[] = {gameNodeTag::ACTOR, gameNodeTag::TREASURE_BOX};
// Shared by rise and fire: the orb climbs to 2 per shot held and drops 2 per shot fired, so the
// last shot leaves it within 0.1 of height zero.
constexpr float kOrbHeightPerShot = 2;

}  // namespace

void RapierAndFistSkillBulletState::onEnter() {
  shots_ = 0;
  moveDir_ = blackboard().get(Key::kMoveDir);
  generator_ = blackboard().get(Key::kGenerator);
}

void RapierAndFistSkillBulletState::onExit() {
  moveDir_ = generator_ = nullptr;
  blackboard().erase(Key::kMoveDir);
  blackboard().erase(Key::kGenerator);
}

// At most one shot leaves per update, and time beyond the interval is dropped, so long frames
// stretch the volley instead of bunching it. The limit is tested first, so the state ends one
// update after the last shot.
void RapierAndFistSkillBulletState::update(float dt) {
  constexpr float kShotInterval = 0.07f;
  if (shots_ >= volley_.fireLimit) return onTransition();
  timer_ += dt;
  if (timer_ > kShotInterval) {
    fire();
    timer_ = 0;
    ++shots_;
  }
  State::update(dt);
}

void RapierAndFistSkillBulletState::fire() const {
  const Vec2 direction = zald::valueOf(moveDir_).getVec2Value();
  const Vec2 left{-direction.y, direction.x};
  // Centres the row on the bullet: a fireLimit of 3 with spacing 5 gives places -1, 0 and 1, hence
  // offsets -5, 0 and 5. Dividing as float keeps the halves of an even row, -0.5 and 0.5 for two
  // shots.
  const float place = static_cast<float>(shots_) - static_cast<float>(volley_.fireLimit - 1) / 2;
  Bullet::fire({.projectile = volley_.projectile,
                .generator = zald::valueOf(generator_).getNodeValue(),
                .position = owner().getPosition() + left * (place * volley_.spacing),
                .direction = direction,
                .angle = owner().getViewAngle(),
                .filter = Filters::kHeroWeaponBullet,
                .tag = volley_.tag,
                .atk = owner().getAtk(),
                .layer = volley_.layer});
}

// Finishes within a single update. Without a play layer only the flash is shown, and the state
// still ends.
void ScrollOfThunderBulletState::update(float) {
  Play::uiEffect(ScreenEffect::kThunderFlash);
  if (const Node* layer = Play::getPlayLayer()) {
    // A copy, since hits add sparks to the layer.
    const std::vector<RefPtr<Node>> nodes = layer->getChildren();
    for (const int tag : kTargetTags) {
      for (Node* node : nodes) {
        if (node->getTag() == tag) owner().attack(node);
      }
    }
  }
  onTransition();
}

void WandOfPowerBulletState::onEnter() {
  generator_ = blackboard().get(Key::kGenerator);
  // Reset before listening begins, so that a contact reported during entry is not wiped out.
  hit_ = false;
  ListensToContacts::onEnter();
}

void WandOfPowerBulletState::onExit() {
  ListensToContacts::onExit();
  generator_ = nullptr;
  blackboard().erase(Key::kGenerator);
}

// The exchange lets only the first contact of a firing through. The weapon's skill is left to
// update, which looks at the same flag.
void WandOfPowerBulletState::contactBegin(Node* other) {
  if (!std::exchange(hit_, true)) owner().attack(other);
}

void WandOfPowerBulletState::update(float dt) {
  if (!hit_) return Package::update(dt);
  if (const auto& weapon = zald::Inventory::getWeapon()) {
    weapon->generateSkillBullet(zald::valueOf(generator_).getNodeValue(), owner().getBodyAreaCenter(), 0);
  }
  onTransition();
}

void OrbOfChaserPackage_LivePhase::onEnter() {
  owner().initViewPosition();
  addShadow(owner(), EffectId::kFlyerShadow);
  Package::onEnter();
}

void OrbOfChaserPackage_LivePhase::update(float dt) { currentChild() ? Package::update(dt) : onTransition(); }

void OrbOfChaserPackage_AttackPhase::onEnter() {
  phase_ = Phase::kRise;
  timer_ = 0;
  shots_ = 0;
  Package::onEnter();
}

// With fireLimit 2 and coolDown 1 the orb rises to 4, waits, fires, waits, fires, waits once more
// and is spent. A new phase is first acted on in the following update.
void OrbOfChaserPackage_AttackPhase::update(float dt) {
  switch (phase_) {
    case Phase::kRise: rise(dt); break;
    case Phase::kWait: wait(dt); break;
    case Phase::kFire: fire(); break;
    case Phase::kSpent: return onTransition();
  }
  Package::update(dt);
}

void OrbOfChaserPackage_AttackPhase::rise(float dt) {
  constexpr float kRiseSpeed = 30;
  const float top = kOrbHeightPerShot * static_cast<float>(fireLimit_);
  // The cap sits slightly above the top so that rounding cannot keep the test below from
  // succeeding, while a long frame still cannot overshoot by more than 0.1.
  owner().setViewPositionY(std::min(owner().getViewPositionY() + dt * kRiseSpeed, top + 0.1f));
  if (owner().getViewPositionY() >= top) phase_ = Phase::kWait;
}

void OrbOfChaserPackage_AttackPhase::wait(float dt) {
  timer_ += dt;
  if (timer_ <= coolDown_) return;
  timer_ = 0;
  phase_ = shots_ < fireLimit_ ? Phase::kFire : Phase::kSpent;
}

void OrbOfChaserPackage_AttackPhase::fire() {
  constexpr float kMuzzleHeight = 5;
  playFX(common::zaldIndexGenerator_SubWeaponUseSound::get());
  Bullet* shot = Bullet::fire({.projectile = Projectile::kOrbZap,
                               .position = owner().getPosition(),
                               .filter = Filters::kHeroWeaponBullet,
                               .tag = gameNodeTag::PLAYER_BULLET,
                               .atk = owner().getAtk(),
                               .damageWeight = owner().getDamageWeight(),
                               .layer = common::playLayerIdx::kTop});
  if (shot) shot->setViewPositionY(owner().getViewPositionY() + kMuzzleHeight);
  owner().setViewPositionY(owner().getViewPositionY() - kOrbHeightPerShot);
  // Counted even when no bullet was created, so the orb still reaches its limit and ends.
  ++shots_;
  phase_ = Phase::kWait;
}

void OrbOfChaserPackage_DeadPhase::onEnter() {
  playFX(Sound::fx_Damaged_Boss_01);
  if (auto* burst = zald::Effect::create(owner().getPosition(), EffectId::kExplosion)) {
    Play::addChildToPlayZone(burst);
    // The node is lifted and not its view, which would stay so for the pooled effect's next use.
    const float lift = owner().getViewSize().height / 2 - burst->getViewPositionY();
    // For an orb view 20 high and a burst view offset of 4, the lift is 6, which puts the picture
    // at 10, the orb's middle.
    burst->setPositionY(burst->getPositionY() + lift);
  }
  Package::onEnter();
}

void OrbOfChaser_AttackProcessor::onEnter() {
  // Box2D updates contacts only where at least one body is awake, so a sleeping shot could miss
  // what it already overlaps.
  owner().setAwakeB2Body(true);
  ContactState::onEnter();
}

void OrbOfChaser_AttackProcessor::contactBegin(Node* other) { touched_.add(other); }

void OrbOfChaser_AttackProcessor::update(float dt) {
  const auto isTarget = [](const Node& node) { return std::ranges::count(kTargetTags, node.getTag()) > 0; };
  auto* target = dynamic_cast<zaldB2Node*>(touched_.nearestTo(owner().getPosition(), isTarget));
  // With no target touched yet the shot stays and looks again at the next update.
  if (!target) return State::update(dt);
  showBeam(target->getHitAreaCenter());
  owner().attackProcess(target);
  onTransition();
}

void OrbOfChaser_AttackProcessor::showBeam(Vec2 target) const {
  constexpr float kPictureLength = 2;
  constexpr std::uint8_t kOpacity = 170;
  const float height = owner().getViewPositionY();
  // Measured from the raised view, not from the ground position, so that the beam's length and
  // angle match what is drawn. A length of 30 gives a scale of 15.
  const Vec2 beam = target - (owner().getPosition() + Vec2{0, height});
  auto* effect = zald::Effect::create(owner().getPosition() + beam.normalized(), EffectId::kOrbBeam);
  if (!effect) return;
  effect->setViewPositionY(height);
  effect->setViewScaleY(beam.length() / kPictureLength);
  effect->setViewAngle(common::angleOfDirection(beam));
  effect->setOpacity(kOpacity);
  Play::addChildToPlayZone(effect);
}

void OrbOfChaser_AttackProcessor::onExit() {
  // Keeps the next firing from aiming at nodes touched during this one.
  clearContactNodes();
  ContactState::onExit();
}

}  // namespace AI::BulletEngine
