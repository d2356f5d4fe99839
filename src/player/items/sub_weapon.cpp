/*
 * Turns one use of a stack into what it throws: a single shot, a fan of shots, or a bomb placed as
 * an object. generateBullet() first checks the cool-down, then builds a common shot from the
 * item's record and the hero's attack, and lets the kind of item adjust it. update() must run for
 * the cool-down to end.
 */
#include "player/items/sub_weapon.h"

#include <algorithm>

#include "framework/random.h"
#include "framework/sound.h"
#include "level/objects/object.h"
#include "level/zone.h"
#include "player/bullets/bullet.h"
#include "player/items/inventory.h"
#include "tables/item_info.h"

namespace zald {
namespace {

enum SubWeaponIdx {
  kKnives = 10001,
  kSilverKnives = 10002,
  kShuriken = 10011,
  kGreatShuriken = 10012,
  kChakram = 10021,
  kBomb = 10031,
  kBigBomb = 10032,
  kThunderScroll = 10041,
  kChaserOrb = 10051,
  kGreatChaserOrb = 10052,
};

constexpr Filter kThunderFilter{FilterBit::kHeroAttack, FilterBit::kEnemyHit};

// The fan is centred on the aim. Two shots 60 apart at angle 0 fly at 30 and -30; four shots 40
// apart fly at 60, 20, -20 and -60. The shot is taken by value, so changing its direction does not
// touch the caller's.
void fireFan(Shot shot, int count, float spacing) {
  const float first = shot.angle + static_cast<float>(count - 1) * spacing / 2;
  for (int i = 0; i < count; ++i) {
    shot.direction = common::directionOfAngle(first - static_cast<float>(i) * spacing);
    Bullet::fire(shot);
  }
}

// A walking hero drops the bomb at his feet; a standing one sets it down before him, if there is floor.
Vec2 bombSpot(const zaldB2Node& hero, Vec2 facing) {
  constexpr float kReach = 10;
  const Zone* zone = Play::getPlayZone();
  // Without a zone the floor cannot be checked, so the bomb goes to the hero's body centre, as it
  // does when the tile ahead is not available.
  if (!zone) return hero.getBodyAreaCenter();
  if (hero.getLinearVelocity().length() > 0) return hero.getPosition();
  const Vec2 ahead = hero.getPosition() + facing * kReach;
  return zone->isAvailableTileForGroundObject(zone->positionToGridIdx(ahead)) ? ahead
                                                                              : hero.getBodyAreaCenter();
}

}  // namespace

std::shared_ptr<SubWeapon> SubWeapon::create(ItemInfo item) {
  if (!item) return nullptr;
  const int least = item->data["quantity_min"].asInt();
  // A record whose maximum is below its minimum gives the minimum, so the range stays valid.
  const int most = std::max(least, item->data["quantity_max"].asInt());
  return std::make_shared<SubWeapon>(std::move(item), common::FreshRandom().nextInt(least, most));
}

void SubWeapon::update(float dt) { coolLeft_ = std::max(coolLeft_ - dt, 0.f); }

Shot SubWeapon::shotOf(const common::itemInfo& item, Vec2 position) {
  const zaldB2Node* hero = Play::getPlayerB2Node();
  // Without a hero the base attack is 1.
  return {.projectile = item.data["projectile"].asInt(),
          .position = position,
          .filter = Filters::kHeroSubWeaponBullet,
          .tag = gameNodeTag::PLAYER_BULLET,
          .atk = AtkCalculator::calculateAtk_forSubweapon(hero ? hero->getAtk() : 1),
          .damageWeight = item.data["weightForDamage"].asFloat()};
}

void SubWeapon::generateBullet(Vec2 position, float angleDeg) {
  // A new stack starts with its cool-down running, so its first use has to wait as well.
  if (coolLeft_ > 0) return;
  beginCool();
  playFX(common::zaldIndexGenerator_SubWeaponUseSound::get());

  zaldB2Node* hero = Play::getPlayerB2Node();
  Shot shot = shotOf(*item_, position);
  // The scroll's shot keeps its default direction and angle, whatever the aim.
  if (item_->idx != kThunderScroll) {
    shot.direction = common::directionOfAngle(angleDeg);
    shot.angle = angleDeg;
  }

  switch (item_->idx) {
    case kKnives:
    case kSilverKnives:
    case kChakram:
      shot.generator = hero;
      Bullet::fire(shot);
      break;
    case kShuriken: fireFan(shot, 2, 60); break;
    case kGreatShuriken: fireFan(shot, 4, 40); break;
    case kBomb:
    case kBigBomb:
      // The bomb is an object in the zone and not a bullet; only the direction of the shot is
      // used, to find the spot ahead of the hero.
      Play::addChildToPlayZone(
          Object::create(hero ? bombSpot(*hero, shot.direction) : position, item_->data["objIdx"].asInt()));
      break;
    case kThunderScroll:
      shot.filter = kThunderFilter;
      Bullet::fire(shot);
      playFX(Sound::fx_SubWeapon_03);
      break;
    case kChaserOrb:
    case kGreatChaserOrb:
      shot.filter = Filters::kSpecialShot;
      Bullet::fire(shot);
      break;
    default: break;
  }
  // Nothing here checks that a throwable is left, so the caller must not use an empty stack.
  --quantity_;
}

unsigned AtkCalculator::calculateAtk_forSubweapon(unsigned base) {
  constexpr float kPerBonusPoint = 3.5f;
  constexpr float kFlatShare = 5;
  const float bonus = static_cast<float>(Inventory::getAdditionalAtk()) * kPerBonusPoint;
  // A base of 10 with 2 bonus points gives 5 + 7 + 5 = 17. The floor of 1 also keeps a negative
  // sum from being converted to unsigned, which would be undefined.
  return static_cast<unsigned>(std::max(static_cast<float>(base) / 2 + bonus + kFlatShare, 1.f));
}

}  // namespace zald
