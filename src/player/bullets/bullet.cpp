/*
 * Makes bullets from projectile records and recycles them. A firing looks up the record, takes an
 * idle bullet from the pool or builds one with its body and engines, then writes in the shot's own
 * values and arms the behaviours. A dead bullet with a projectile number returns to the pool
 * through a scheduled call; the body that hurts by touch has no number and is left to the base
 * class. Body, filter and engines survive pooling, so whatever differs between shots has to be set
 * again in createWithInfo.
 */
#include "player/bullets/bullet.h"

#include <algorithm>

#include "framework/body_builder.h"
#include "framework/random.h"
#include "player/bullets/damage_processor.h"
#include "player/bullets/recipes.h"
#include "tables/projectile_info.h"

using AI::BulletEngine::DamageProcessor;
using AI::BulletEngine::Recipe;
using AI::BulletEngine::Type01;
using common::eBodyShapeType;

namespace {

constexpr zald::BodyOptions kBulletBody{.fixedRotation = false, .bullet = true};
constexpr Filter kContactDamageFilter = Filters::kEnemyBullet;

std::vector<Vec2> readPoints(const Json& points, Vec2 shift) {
  std::vector<Vec2> result;
  for (const Json& point : points) result.push_back(shift + Vec2{point[0].asFloat(), point[1].asFloat()});
  return result;
}

}  // namespace

Bullet* Bullet::fire(const Shot& shot) {
  Bullet* bullet = createWithInfo(shot);
  Play::addChildToPlayLayer(bullet, shot.layer);
  return bullet;
}

Bullet* Bullet::createWithInfo(const Shot& shot) {
  const auto info = common::projectileInfoTable::get(shot.projectile);
  if (!info) return nullptr;

  // Shot angles grow clockwise and the body's the other way, hence the minus: 90 degrees becomes
  // about -1.57. Only offsetWithDirection turns with the shot; the plain offset is added as it
  // stands.
  const float radians = -common::ZaldMath::convertDegreeToRadian(shot.angle);
  const Vec2 offset = info->offsetWithDirection.rotated(radians) + info->offset;
  Bullet* bullet = getCachedBullet(shot.projectile);
  if (bullet) {
    bullet->setB2Position(shot.position + offset);
  } else {
    bullet = makeNode<Bullet>();
    if (!bullet->initWithInfo(*info, shot.filter, shot.position + offset)) return nullptr;
  }

  // From here on new and pooled bullets are treated alike, as a pooled one still carries values of
  // its last shot.
  bullet->setTag(shot.tag);
  bullet->setGenerator(dynamic_cast<zaldB2Node*>(shot.generator));
  // Kept for when the generator is gone. Until then getAtk asks the generator and passes over this
  // value, even one that the shot gave.
  bullet->atk = shot.atk.value_or(bullet->generator_ ? bullet->generator_->getAtk() : 1);
  bullet->damageWeight_ = shot.damageWeight;
  if (info->rotate) {
    bullet->setViewAngle(shot.angle);
    bullet->setB2Angle(radians);
  }
  for (const int id : info->behaviourIds) {
    if (auto* engine = dynamic_cast<Type01*>(bullet->getEngine(id))) engine->arm(shot, offset, info->stat);
  }
  return bullet;
}

bool Bullet::initWithInfo(const common::projectileInfo& info, const Filter& filter, Vec2 position) {
  if (!load(this, info.animation, false)) return false;
  projectileIdx_ = info.idx;
  setPosition(position);
  if (info.attackShape == eBodyShapeType::kPolygon) {
    bodyArea_.origin = info.attackRect.origin;
    initPhysics_forCustom(info.polygonPoints, filter);
  } else {
    initPhysics(info.attackRect, info.attackShape, info.sensor, filter);
  }

  for (const int id : info.behaviourIds) addEngine(Type01::create(*this, Recipe{id}, info.stat, filter));
  const float refresh = info.stat["refresh"].asFloat(DamageProcessor::kDefaultRefresh);
  for (const int id : info.damageProcessIds) {
    addEngine(DamageProcessor::create(*this, DamageProcessor::Mode{id}, refresh));
  }
  markPivot();
  return true;
}

Bullet* Bullet::createNoneViewBullet(zaldB2Node& generator, eBodyShapeType shape, const Rect& area) {
  Bullet* bullet = createContactDamage(generator);
  bullet->initPhysics(area, shape, true, kContactDamageFilter);
  return bullet;
}

Bullet* Bullet::createNoneViewBullet_CustomContactDamage(zaldB2Node& generator, const Json& contactDamage) {
  Bullet* bullet = createContactDamage(generator);
  bullet->initPhysics_forCustomContactDamage(contactDamage["info"], kContactDamageFilter);
  return bullet;
}

// Leaves projectileIdx_ at kNoProjectile, which keeps the bullet out of the pool. The follower is
// armed before it is moved into the bullet, since the pointer is empty afterwards.
Bullet* Bullet::createContactDamage(zaldB2Node& generator) {
  auto* bullet = makeNode<Bullet>();
  bullet->setGenerator(&generator);
  bullet->setTag(gameNodeTag::ENEMY_BULLET);
  bullet->setPosition(generator.getPosition());

  auto follower = Type01::create(*bullet, Recipe::kFollowGenerator, {}, kContactDamageFilter);
  follower->arm({.generator = &generator}, {}, {});
  bullet->addEngine(std::move(follower));
  bullet->addEngine(
      DamageProcessor::createOncePerObjectAndRefresh(*bullet, DamageProcessor::kDefaultRefresh));
  return bullet;
}

// An area without width or height makes no body. Sizes are half extents: a view box over a 100 by
// 60 picture records 50 by 30, and a circle records its width as both. The builder still gets the
// area as passed in.
void Bullet::initPhysics(const Rect& area, eBodyShapeType shape, bool sensor, const Filter& filter) {
  if (area.size.width <= 0 || area.size.height <= 0) return;
  if (shape == eBodyShapeType::kViewBox && !getView()) shape = eBodyShapeType::kBox;

  bodyArea_ = area;
  if (shape == eBodyShapeType::kViewBox) bodyArea_.size = getViewContentSize() * 0.5f;
  if (shape == eBodyShapeType::kCircle) bodyArea_.size.height = area.size.width;
  zald::BodyBuilder(*this, kBulletBody)
      .area(shape, area, getViewContentSize(), {.filter = filter, .sensor = sensor});
}

void Bullet::initPhysics_forCustom(std::span<const Vec2> points, const Filter& filter) {
  // A Box2D polygon has at least three points and at most b2_maxPolygonVertices; other counts
  // leave the bullet without a body.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
  zald::BodyBuilder(*this, kBulletBody).polygon(points, {.filter = filter, .sensor = true});
}

void Bullet::initPhysics_forCustomContactDamage(const Json& info, const Filter& filter) {
  const auto shape = info["shape"].asEnum<eBodyShapeType>();
  if (shape == eBodyShapeType::kPolygon) {
    initPhysics_forCustom(readPoints(info["points"], info.asVec2()), filter);
  } else if (shape == eBodyShapeType::kCircle || shape == eBodyShapeType::kBox) {
    Rect area = common::readArea(info);
    // A circle is given by its width alone. Without the copy, a height of 0 would make initPhysics
    // refuse it.
    if (shape == eBodyShapeType::kCircle) area.size.height = area.size.width;
    initPhysics(area, shape, true, filter);
  }
}

void Bullet::initPhysics(const Filter& filter) {
  const float radius = getViewContentSize().width / 2;
  initPhysics({{}, {radius, radius}}, eBodyShapeType::kCircle, true, filter);
}

// If caching_ is still set here, the scheduled caching did not run. dead() would not schedule it a
// second time, so entry has to.
void Bullet::onEnter() {
  zaldB2Node::onEnter();
  scheduleUpdate();
  // It died just as the hero left the room.
  if (caching_) scheduleCaching();
}

// Letting go of the generator also keeps a pooled bullet from holding its shooter alive. Hits
// after this use the stored atk.
void Bullet::onExit() {
  generator_ = nullptr;
  unscheduleUpdate();
  zaldB2Node::onExit();
}

// A second call before the bullet is cached does nothing, so it cannot enter the pool twice.
void Bullet::dead() {
  if (projectileIdx_ == kNoProjectile) {
    zaldB2Node::dead();
  } else if (!std::exchange(caching_, true)) {
    scheduleCaching();
  }
}

void Bullet::scheduleCaching() {
  scheduleOnce("cachingBullet", 0, [this] { cachingBullet(); });
}

void Bullet::cachingBullet() {
  setCurrentView("effectBlank.png");
  setAwakeB2Body(false);
  damageWeight_ = 1;
  // The pool takes its reference before the parent lets go, or removal could destroy the bullet.
  cachedBullets[projectileIdx_].emplace_back(this);
  removeFromParent();
}

Bullet* Bullet::getCachedBullet(int projectileIdx) {
  auto& pool = cachedBullets[projectileIdx];
  // A count of 1 means that the pool alone holds the bullet; one still referenced elsewhere is
  // passed over.
  const auto unused = std::ranges::find(pool, 1, [](const auto& each) { return each->getReferenceCount(); });
  if (unused == pool.end()) return nullptr;

  Bullet* bullet = *unused;
  // Has to precede erase, which drops the pool's reference.
  autorelease(bullet);
  pool.erase(unused);
  bullet->setAwakeB2Body(true);
  bullet->caching_ = false;
  return bullet;
}

void Bullet::clearCachingBullets() { cachedBullets.clear(); }

// Fractions are cut off: an attack of 7 at weight 0.5 gives 3. The floor of 1 holds even at weight
// 0, and the ceiling keeps the cast within range.
unsigned Bullet::getAtk() const {
  constexpr float kDeadliest = 1e6f;
  const auto base = static_cast<float>(generator_ ? generator_->getAtk() : atk);
  return static_cast<unsigned>(std::clamp(base * damageWeight_, 1.f, kDeadliest));
}

void Bullet::setB2Position(Vec2 position) {
  setPosition(position);
  zaldB2Node::setB2Position(position);
}

void Bullet::contactBegin(Node* other) {
  if (onContactBegin_) onContactBegin_(other);
}

void Bullet::contactEnd(Node* other) {
  if (onContactEnd_) onContactEnd_(other);
}
