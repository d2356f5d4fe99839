#include "level/zone.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "framework/game_object_manager.h"
#include "level/game_camera.h"
#include "level/room_map.h"
#include "player/hero/player_node.h"
#include "tables/setting.h"

namespace {

constexpr float kZoneSpacing = 20000;
constexpr char kStartName[] = "start";
constexpr char kRewardName[] = "item";

bool isTransient(const Node& node) {
  switch (node.getTag()) {
    case gameNodeTag::EFFECT:
    case gameNodeTag::PLAYER_WEAPON_BULLET:
    case gameNodeTag::PLAYER_BULLET:
    case gameNodeTag::ENEMY_BULLET: return true;
    default:
      // Leaving cancels the removal that a dead node is waiting for, and it would come back alive.
      // An enemy sees to that itself, since it may still owe its loot.
      if (dynamic_cast<const Enemy*>(&node)) return false;
      const auto* gameNode = dynamic_cast<const zaldNode*>(&node);
      return gameNode && gameNode->isDead();
  }
}

}  // namespace

Zone* Zone::create(const ZoneEntry& entry) { return createNode<Zone>(entry); }

bool Zone::init(const ZoneEntry& entry) {
  setTag(gameNodeTag::ZONE);
  coords_ = entry.coords;
  backgroundColor_ = entry.color;
  bgm = entry.bgm;

  tileMap_ = zald::B2TMXTileMap::create({coords_.x * kZoneSpacing, coords_.y * kZoneSpacing}, entry.mapPath);
  if (!tileMap_) return false;
  addChild(tileMap_);
  WalkGrid::operator=(tileMap_->readGrid());
  initAI(entry.script);
  if (!entry.guideChainPath.empty()) guideChains_ = Json::loadArray(entry.guideChainPath);
  return true;
}

void Zone::initAI([[maybe_unused]] int script) {
  // TODO(level): add the zone process and the zone script.
}

void Zone::onEnter() {
  zaldNode::onEnter();
  scheduleUpdate();
}

void Zone::onExit() {
  unscheduleUpdate();
  zaldNode::onExit();
}

Node* Zone::getBottomLayer() const { return tileMap_->getBottomLayer(); }
Node* Zone::getPlayLayer() const { return tileMap_->getPlayLayer(); }
Node* Zone::getTopLayer() const { return tileMap_->getTopLayer(); }

int Zone::getEnemyCount() const {
  return std::ranges::count(getPlayLayer()->getChildren(), gameNodeTag::ACTOR, &Node::getTag);
}

Vec2 Zone::getGuideInfo(int guideIdx) const { return tileMap_->getGuidePoint(guideIdx); }

bool Zone::isExist_clearItemGeneratePosition() const { return tileMap_->findInfo(kRewardName); }

Vec2 Zone::getClearItemGeneratePosition() const {
  return tileMap_->getInfoPosition(isExist_clearItemGeneratePosition() ? kRewardName : kStartName);
}

bool Zone::hasStartPoint() const { return tileMap_->findInfo(kStartName); }

void Zone::addPc(playerNode& hero, int gateIdx) {
  std::optional<Arrival> arrival;
  if (gateIdx != kStartPoint) arrival = arriveAtGate(hero, gateIdx);
  if (!arrival) arrival = arriveAtStart(hero);

  hero.setVisible(arrival->visible);
  hero.setB2Position(arrival->position);
  // TODO(level): hand the map's drift to the hero.
  addNodeToPlayLayer(&hero, Play::calculateZ(hero.getPositionY()));
  blackboard.replace(Key::kNeedTeleportEffect, arrival->byTeleport);
}

Zone::Arrival Zone::arriveAtStart([[maybe_unused]] playerNode& hero) const {
  const MapObject* start = tileMap_->findInfo(kStartName);
  // TODO(level): turn the hero to the start point's "dir".
  return {.position = tileMap_->getInfoPosition(kStartName),
          .visible = !start || !start->has("playerVisible") || start->getBool("playerVisible")};
}

std::optional<Zone::Arrival> Zone::arriveAtGate(const playerNode&, int) const {
  // TODO(level): look the gate up.
  return std::nullopt;
}

void Zone::initCamera() const {
  gameCamera* camera = Play::getGameCamera();
  if (!camera) return;
  camera->setTarget(Play::getPlayerNode());
  if (common::Setting::instance.cameraboundary)
    camera->setBoundary({getOrigin(), tileMap_->getContentSize()});
  // At once, or the first frame would still look at where the last room was.
  camera->setPosition(camera->calculateCameraPosition_withWorldPosition(Play::getPlayerPosition()));
}

void Zone::removeTransientNodes() {
  for (Node* layer : {getPlayLayer(), getTopLayer(), getBottomLayer()}) {
    for (Node* node : std::vector(layer->getChildren())) {
      if (isTransient(*node)) layer->removeChild(node);
    }
  }
}
