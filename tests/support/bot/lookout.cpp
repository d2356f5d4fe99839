/*
 * Sorts the nodes of the current room into things, enemies, hazards and solids at every look, and
 * rebuilds the floor plan only when the room or its solids have changed. Bullets and objects pass
 * through watchBullet() and watchObject(), which decide how each one threatens and use
 * velocityOf() to see where it is going. Speeds and the state of spikes come from comparing looks,
 * so the clock passed in must keep running forward within a room.
 */
#include "support/bot/lookout.h"

#include "enemies/behaviour_id.h"
#include "enemies/enemy.h"
#include "framework/game_object_manager.h"
#include "level/objects/object.h"
#include "level/zone.h"
#include "player/bullets/bullet.h"
#include "player/bullets/recipes.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"
#include "tables/projectile_info.h"

namespace test {
namespace {

using enum Hazard::Kind;

constexpr float kBlastRadius = 36;
constexpr float kLobRadius = 22;
constexpr float kBombRadius = 64;
constexpr float kSpikesDownSeconds = 2.2f;
// Anything that seems faster has been put down somewhere else.
constexpr float kTopSpeed = 450;

// What falls or is lobbed does its harm with the blast that it ends in.
float blastRadiusOf(const Bullet& bullet) {
  // Only the first behaviour counts. Zero means that the bullet has no blast and its own area is
  // used.
  const auto info = common::projectileInfoTable::get(bullet.getProjectileIdx());
  if (!info || info->behaviourIds.empty()) return 0;
  switch (AI::BulletEngine::Recipe{info->behaviourIds.front()}) {
    using enum AI::BulletEngine::Recipe;
    case kFall:
    case kFallAndShake:
    case kLobAndExplode: return kBlastRadius;
    case kLobToPoint: return kLobRadius;
    default: return 0;
  }
}

bool opensAtTouch(const zald::Object& object) {
  using enum common::objectInfo::TYPE;
  return object.getInfo().type == kTouchBox || object.getInfo().type == kKeyDoor;
}

bool isFoe(const Enemy& enemy) {
  return enemy.isActiveB2Body() && enemy.getInfo().behaviourIds != std::vector<int>{BehaviourId::kShopMaster};
}

}  // namespace

bool Lookout::look(float now, bool bargesIn) {
  const Zone& zone = *Play::getPlayZone();
  const bool isNewRoom = !floor_ || &floor_->zone() != &zone;
  // The times are kept by node address, which means nothing in another room.
  if (isNewRoom) retractedAt_.clear();
  sinceLastLook_ = now - std::exchange(now_, now);
  // This has to come before the nodes are visited, because velocityOf() fills the new map while it
  // reads the old one.
  lastPositions_ = std::exchange(positions_, {});
  things_.clear();
  enemies_.clear();
  hazards_.clear();

  std::vector<FloorPlan::Solid> solids;
  for (const Node* layer : {zone.getBottomLayer(), zone.getPlayLayer(), zone.getTopLayer()}) {
    for (Node* child : layer->getChildren()) {
      auto* node = child->getTag() == gameNodeTag::EFFECT ? nullptr : dynamic_cast<zaldB2Node*>(child);
      if (!node || node->isDead() || !node->getBody()) continue;
      switch (node->getTag()) {
        case gameNodeTag::PLAYER:
        // In this switch continue keeps a node out of things_, while break lets it in.
        case gameNodeTag::PLAYER_WEAPON_BULLET: continue;
        case gameNodeTag::PLAYER_BULLET:
        case gameNodeTag::ENEMY_BULLET: watchBullet(static_cast<Bullet&>(*node)); continue;
        case gameNodeTag::GATE:
        case gameNodeTag::WARP:
          if (const auto area = areaOf(*node, Filters::kHeroBody)) hazards_.push_back({node, kExit, *area});
          break;
        case gameNodeTag::ITEM: break;
        case gameNodeTag::ACTOR:
          if (auto* enemy = dynamic_cast<Enemy*>(node); enemy && isFoe(*enemy)) enemies_.push_back(enemy);
          break;
        default:
          const auto* object = dynamic_cast<const zald::Object*>(node);
          if (!object) continue;
          watchObject(*object);
          const auto area = areaOf(*node, Filters::kHeroBody, Fixture::kSolid);
          // An object that is no obstacle just now still counts as a thing.
          if (area && node->isActiveB2Body() && !(bargesIn && opensAtTouch(*object)))
            solids.push_back({node, *area});
      }
      things_.push_back(node);
    }
  }
  // Node, area and order must all match, so an obstacle that moves makes a new plan too.
  if (!isNewRoom && solids == floor_->solids()) return false;
  floor_.emplace(zone, std::move(solids));
  return true;
}

// A bullet that is switched off is mostly the warning of a strike, so it counts too.
void Lookout::watchBullet(Bullet& bullet) {
  // A bullet without a table entry stands for an enemy's touch. It is filed under the attacker, so
  // that ignoring the enemy also ignores his touch.
  const bool isTouch = !common::projectileInfoTable::get(bullet.getProjectileIdx());
  if (isTouch && !bullet.isActiveB2Body()) return;

  std::optional<Area> area = areaOf(bullet, Filters::kHeroBody);
  if (const float radius = blastRadiusOf(bullet); radius > 0) area = Area{bullet.getPosition(), {}, radius};
  if (area)
    hazards_.push_back({isTouch ? bullet.getAttacker() : &bullet, kMoving, *area, velocityOf(bullet)});
}

void Lookout::watchObject(const zald::Object& object) {
  using enum common::objectInfo::TYPE;
  const auto type = object.getInfo().type;
  if (type == kBomb) return hazards_.push_back({&object, kMoving, {object.getPosition(), {}, kBombRadius}});
  // Relies on the order of the enum: the types from kDamageArea to kRushTrap are taken as traps.
  if (type < kDamageArea || type > kRushTrap) return;

  const auto area = areaOf(object, Filters::kHeroBody, Fixture::kSensor);
  if (!area) return;
  Hazard hazard{&object, kTrap, *area};
  if (type == kRushTrap) {
    hazard.velocity = velocityOf(object);
    // At rest it stays a plain trap, which routes avoid at a high toll. In motion it has no toll
    // and is dodged instead.
    if (hazard.velocity != Vec2{}) hazard.kind = kMoving;
  } else if (type == kSleepAttackTrap) {
    hazard.kind = kTimedTrap;
    const auto retracted = retractedAt_.find(&object);
    // Spikes seen retracting 0.5 seconds ago hurt again in 1.7. A trap never seen to retract
    // counts as down for an infinite time, so it is treated as dangerous now.
    const float downFor = retracted == retractedAt_.end() ? kUnreachable : now_ - retracted->second;
    if (downFor < kSpikesDownSeconds) {
      hazard.from = kSpikesDownSeconds - downFor;
    } else if (object.isRunAni(zald::ani::kAttackEnd)) {
      retractedAt_[&object] = now_;
    }
  }
  hazards_.push_back(hazard);
}

Vec2 Lookout::velocityOf(const zaldB2Node& node) {
  positions_[&node] = node.getPosition();
  const auto last = lastPositions_.find(&node);
  // At first sight there is nothing to compare with, so the body's own velocity has to do.
  if (last == lastPositions_.end() || sinceLastLook_ <= 0) return node.getLinearVelocity();
  const Vec2 velocity = (node.getPosition() - last->second) / sinceLastLook_;
  // A jump of 60 points in 0.1 seconds would be 600 a second, so it counts as standing still.
  return velocity.length() < kTopSpeed ? velocity : Vec2{};
}

}  // namespace test
