/*
 * Carries an enemy from its record to its removal. Creation reads the stats, draws the loot, and
 * builds body, sensor and behaviour engines; entering the scene switches on the sensor and contact
 * damage. Hits lower hp and are sent out as DAMAGED, followed by DIE when none is left. Death
 * either takes the common path here or is left to an engine, and the drop flags let it resume when
 * the room is entered again.
 */
#include "enemies/enemy.h"

#include "enemies/loot.h"
#include "enemies/manager.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "framework/utilities.h"
#include "platform/properties.h"
#include "player/bullets/bullet.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/weapon.h"

namespace {

constexpr char kSensorName[] = "sensor";

// A stat row's "hpType".
constexpr int kScaledByRegion = 0;
constexpr int kCountsHits = 1;

constexpr float kFriendlyFireDamage = 10;

enum class ContactDamage { kHitArea = 1, kBodyArea = 2, kCustom = 3 };

}  // namespace

Enemy* Enemy::create(int monsterIdx, int dropItemIdx, Vec2 position) {
  auto* enemy = createFromRecord<Enemy>(monsterIdx);
  if (!enemy) return nullptr;
  const common::monsterInfo& info = enemy->getInfo();

  enemy->setName(common::EnemyNameGenerator::make());
  // The rate applies to one hpType: an amount of 200 at a rate of 1.5 gives 300, while the other
  // types keep 200.
  const float rate = enemy->stat->hpType == kScaledByRegion ? Play::getMonsterHPRate() : 1;
  enemy->hp = enemy->maxHp = enemy->stat->hpAmount * rate;
  enemy->generateItemIdxs(dropItemIdx);
  // Puts the bottom of the body, not the node's origin, at the given height: a body rect starting
  // at y -10 places the node 10 higher.
  enemy->setPosition({position.x, position.y - info.bodyRect.origin.y});
  enemy->initBody(
      info.contactActor ? Filters::kJostlingWalkerBody : Filters::kWalkerBody, Filters::kEnemyHitArea,
      info.contactActor ? Filters::kJostlingFlyerBody : Filters::kFlyerBody, Filters::kEnemyHitArea);
  enemy->initSensor(info.sensorSize);
  for (const int id : info.behaviourIds) enemy->addEngine(AI::Manager::create(*enemy, id));
  enemy->finishSetup();
  return enemy;
}

Enemy* Enemy::create(Vec2 mapOrigin, const Properties& properties) {
  Enemy* enemy =
      create(properties.getInt("idx"), properties.getInt("item"), placeOnMap(mapOrigin, properties));
  nameByAlias(enemy, properties);
  return enemy;
}

// Gives null when there is no zone or creation fails; otherwise the zone is told after the enemy
// has been added.
Enemy* Enemy::spawn(int monsterIdx, Vec2 position) {
  Enemy* enemy = Play::getPlayZone() ? create(monsterIdx, 0, position) : nullptr;
  if (!enemy) return nullptr;
  Play::addChildToPlayZone(enemy);
  Play::sendToZone(Message::ENEMY_ADDED);
  return enemy;
}

void Enemy::initSensor(Size size) {
  if (zaldB2Node* sensor = addSensor(size)) sensor->setName(kSensorName);
  offSensor();
}

void Enemy::setSensorActive(bool active) {
  if (auto* sensor = dynamic_cast<zaldB2Node*>(getChildByName(kSensorName))) sensor->setActiveB2Body(active);
}

void Enemy::setupContactDamage() {
  const common::monsterInfo& info = getInfo();
  // A type outside the enum matches no case, so the enemy gets no contact bullet.
  switch (info.contactDamage["type"].asEnum<ContactDamage>()) {
    case ContactDamage::kHitArea:
      return Play::addChildToPlayZone(Bullet::createNoneViewBullet(*this, info.hitShape, info.hitRect));
    case ContactDamage::kBodyArea:
      return Play::addChildToPlayZone(Bullet::createNoneViewBullet(*this, info.bodyShape, info.bodyRect));
    case ContactDamage::kCustom:
      return Play::addChildToPlayZone(
          Bullet::createNoneViewBullet_CustomContactDamage(*this, info.contactDamage));
  }
}

void Enemy::onEnter() {
  const bool wasAboutToGo = isMarkedDead();
  Actor::onEnter();
  scheduleOnce("setupContactDamage", 0, [this] { setupContactDamage(); });
  scheduleOnce("onSensor", 0, [this] { onSensor(); });

  // The hero left the room in the middle of this enemy's death, which now goes on.
  if (wasAboutToGo) {
    // A drop that was requested but not carried out is asked for again; the flag is cleared first
    // because requestDropItem ignores a second request.
    if (!isItemDropped && std::exchange(isDropRequested, false)) requestDropItem();
    dead();
  } else if (hp <= 0) {
    // With no hp left but no dead mark, a custom death was still under way, so DIE is sent again
    // to set it going.
    send(Message::DIE);
  }
}

void Enemy::onExit() {
  offSensor();
  Actor::onExit();
}

float Enemy::damageFrom(const zaldB2Node& attacker) const {
  if (stat->hpType == kCountsHits) return 1;
  return attacker.getTag() == gameNodeTag::ENEMY_BULLET ? kFriendlyFireDamage : attacker.getAtk();
}

void Enemy::onDamage(zaldB2Node* attacker) {
  if (isMarkedDead() || !attacker) return;
  playFX(common::zaldIndexGenerator_EnemyAttackedSound::get());
  // Hits during a custom death still make a sound but cost no hp and do not send DIE again.
  if (hp <= 0) return;

  hp -= damageFrom(*attacker);
  if (const auto& weapon = zald::Inventory::getWeapon();
      weapon && attacker->getTag() == gameNodeTag::PLAYER_WEAPON_BULLET) {
    weapon->skillPointRegenerateWithHit();
  }
  const Vec2 towardsAttacker = (attacker->getBodyAreaCenter() - getHitAreaCenter()).normalized();
  // The spark sits one hit-rect width from the centre: for a width of 20, 20 units towards the
  // attacker.
  showHitSpark(getHitAreaCenter() + towardsAttacker * getInfo().hitRect.size.width);

  const zald::ValuePtr credited = zald::makeValue(attacker->getAttacker());
  send(Message::DAMAGED, credited);
  if (hp <= 0) die(credited);
}

void Enemy::die(const zald::ValuePtr& killer) {
  if (getInfo().score >= 1) zald::Inventory::collectIdxOfDeathEnemy(getInfo().idx);
  send(Message::DIE, killer);
  // From here a custom death is in the hands of whatever received DIE, and none of the steps below
  // run.
  if (hasCustomDeath()) return;

  playFX(Sound::fx_Damaged_Boss_01);
  showDeathExplosion();
  Play::sendToZone(Message::ENEMY_REMOVED);
  requestDropItem();
  dead();
}

void Enemy::generateItemIdxs(int dropItemIdx) { itemIdxs = drawLoot(getInfo(), dropItemIdx); }

void Enemy::requestDropItem() {
  if (!std::exchange(isDropRequested, true)) scheduleOnce("dropItem", 0, [this] { dropItem(); });
}

void Enemy::dropItem() {
  isItemDropped = true;
  for (const int itemIdx : itemIdxs)
    Play::addChildToPlayZone(zald::Item::create(itemIdx, getBodyAreaCenter(), true));
}
