#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <span>

#include "framework/animation_controller.h"
#include "framework/b2_node.h"
#include "framework/game_object_manager.h"
#include "player/bullets/projectiles.h"

class Json;
namespace common {
enum class eBodyShapeType;
struct projectileInfo;
}  // namespace common

// One firing of a projectile. The defaults are those of an enemy's shot that walls stop:
//   Bullet::fire({.projectile = Projectile::kEmber, .generator = &owner(), .position = hand,
//                 .direction = aim});
struct Shot {
  int projectile = 0;
  // The shooter. While the bullet holds it, the bullet hits with the shooter's attack.
  Node* generator = nullptr;
  Vec2 position;
  // Of any length. The speed comes from the record.
  Vec2 direction;
  // Degrees clockwise from up; turns the record's offset and, if the record says so, the bullet.
  float angle = 0;
  // How far a lob is thrown.
  float distance = 0;
  Filter filter = Filters::kEnemyBulletStoppedByWalls;
  int tag = gameNodeTag::ENEMY_BULLET;
  // For when it has no generator, or has lost it. By default the generator's attack now, or 1.
  std::optional<unsigned> atk;
  float damageWeight = 1;
  common::playLayerIdx layer = common::playLayerIdx::kPlay;
};

// Every projectile and attack area of the game. Its record picks its behaviours and its damage rule. A dead
// bullet goes to a pool, from which the next firing of the same projectile takes it, body and all.
class Bullet : public zaldB2Node, public zald::animationController {
 public:
  using ContactCallback = std::function<void(Node*)>;

  // Makes the bullet and adds it to the shot's layer of the current zone. Null for an unknown projectile.
  static Bullet* fire(const Shot& shot);
  // The same, but the caller adds it.
  static Bullet* createWithInfo(const Shot& shot);

  // The invisible body through which an enemy hurts by touch. It follows the enemy; the caller adds it.
  static Bullet* createNoneViewBullet(zaldB2Node& generator, common::eBodyShapeType shape, const Rect& area);
  // The same with the shape that a monster's "contactDamage" describes.
  static Bullet* createNoneViewBullet_CustomContactDamage(zaldB2Node& generator, const Json& contactDamage);

  static void clearCachingBullets();

  // In place of its record's area, a round sensor as wide as its picture.
  void initPhysics(const Filter& filter);

  void onEnter() override;
  void onExit() override;
  void dead() override;

  zaldB2Node* getAttacker() override { return generator_ ? generator_.get() : this; }
  unsigned getAtk() const override;
  float getDamageWeight() const { return damageWeight_; }
  int getProjectileIdx() const { return projectileIdx_; }
  void setGenerator(zaldB2Node* generator) { generator_ = generator; }
  // Hits a touched node, if it is one that can be hit.
  void attack(Node* target) { attackProcess(dynamic_cast<zaldB2Node*>(target)); }

  Vec2 getBodyAreaCenter() const override { return getPosition() + bodyArea_.origin; }
  Vec2 getHitAreaCenter() const override { return getBodyAreaCenter(); }
  Size getBodyAreaSize() const override { return bodyArea_.size; }
  void setB2Position(Vec2 position) override;

  // These run inside the physics step. There is one of each, so the last state to set it wins.
  void setContactBeginCallback(ContactCallback callback) { onContactBegin_ = std::move(callback); }
  void setContactEndCallback(ContactCallback callback) { onContactEnd_ = std::move(callback); }
  void contactBegin(Node* other) override;
  void contactEnd(Node* other) override;

 private:
  static constexpr int kNoProjectile = -1;

  // One bullet out of play, which the pool keeps alive.
  using CachedBullet = RefPtr<Bullet>;
  // By projectile, oldest first.
  static inline std::map<int, std::list<CachedBullet>> cachedBullets;

  static Bullet* getCachedBullet(int projectileIdx);
  static Bullet* createContactDamage(zaldB2Node& generator);

  bool initWithInfo(const common::projectileInfo& info, const Filter& filter, Vec2 position);
  void initPhysics(const Rect& area, common::eBodyShapeType shape, bool sensor, const Filter& filter);
  void initPhysics_forCustom(std::span<const Vec2> points, const Filter& filter);
  void initPhysics_forCustomContactDamage(const Json& info, const Filter& filter);
  void scheduleCaching();
  void cachingBullet();

  int projectileIdx_ = kNoProjectile;
  ContactCallback onContactBegin_;
  ContactCallback onContactEnd_;
  RefPtr<zaldB2Node> generator_;
  Rect bodyArea_;
  bool caching_ = false;
  float damageWeight_ = 1;
};
