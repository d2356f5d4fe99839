/*
 * Builds a room from its region entry and places the hero in it. The map is loaded first, since
 * the layers, the grid and the gates come from it; then the doorways are marked and the engines
 * that run the room are added. On an arrival, addPc picks the place by gate or start point and
 * leaves a note on the blackboard whether the hero teleported in, which the room's intro reads.
 */
#include "level/zone.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "framework/game_object_manager.h"
#include "level/game_camera.h"
#include "level/objects/gate.h"
#include "level/room_map.h"
#include "level/scripts/zone_scripts.h"
#include "level/zone_process.h"
#include "player/hero/player_node.h"
#include "tables/setting.h"

namespace {

// Coordinates (2, 1) put a room's corner at (40000, 20000). A room wider or higher than this would
// run into its neighbour.
constexpr float kZoneSpacing = 20000;
constexpr float kGateClearance = 35;
constexpr char kStartName[] = "start";
constexpr char kRewardName[] = "item";

// Looks at direct children only, and the first gate with the index wins.
const Gate* findGate(const Node& layer, int gateIdx) {
  for (const Node* child : layer.getChildren()) {
    const auto* gate = dynamic_cast<const Gate*>(child);
    if (gate && gate->getIdx() == gateIdx) return gate;
  }
  return nullptr;
}

// Bullets and effects go whatever their state, while other nodes go only when they are dead.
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
  coords = entry.coords;
  colour = entry.color;
  bgm = entry.bgm;

  // The layer getters follow tileMap unchecked, so nothing below may run without a map.
  if (!initMap(entry.mapPath)) return false;
  for (const Node* child : getPlayLayer()->getChildren()) {
    const auto* gate = dynamic_cast<const Gate*>(child);
    // A gate's direction points into the room, which is why arriveAtGate adds it to the gate's
    // position. The doorway runs the other way, hence the minus.
    if (gate && gate->isEdge()) markDoorway(gate->getPosition(), -gate->getDir());
  }
  initAI(entry.script);
  initData(entry.guideChainPath);
  return true;
}

bool Zone::initMap(const std::string& mapFile) {
  tileMap = zald::B2TMXTileMap::create({coords.x * kZoneSpacing, coords.y * kZoneSpacing}, mapFile);
  if (!tileMap) return false;
  addChild(tileMap);
  // Replaces the whole grid part of this object, doorways included, so markDoorway may only be
  // called afterwards.
  WalkGrid::operator=(tileMap->readGrid());
  return true;
}

void Zone::initAI(int script) {
  FSM::EnginePtr process = AI::ZoneAI::CommonProcess::create();
  process->setOwner(this);
  addEngine(std::move(process));
  addEngine(AI::GeneratorOfZoneAI::create(this, script));
}

void Zone::initData(const std::string& dataFile) {
  if (!dataFile.empty()) zoneData = Json::loadArray(dataFile);
}

void Zone::onEnter() {
  zaldNode::onEnter();
  scheduleUpdate();
}

void Zone::onExit() {
  unscheduleUpdate();
  zaldNode::onExit();
}

Node* Zone::getBottomLayer() const { return tileMap->getBottomLayer(); }
Node* Zone::getPlayLayer() const { return tileMap->getPlayLayer(); }
Node* Zone::getTopLayer() const { return tileMap->getTopLayer(); }

int Zone::getEnemyCount() const {
  return std::ranges::count(getPlayLayer()->getChildren(), gameNodeTag::ACTOR, &Node::getTag);
}

Vec2 Zone::getGuideInfo(int guideIdx) const { return tileMap->getGuidePoint(guideIdx); }

bool Zone::isExist_clearItemGeneratePosition() const { return tileMap->findInfo(kRewardName); }

// Falls back to the start point. The room's process asks for a reward spot first and drops nothing
// when there is none.
Vec2 Zone::getClearItemGeneratePosition() const {
  return tileMap->getInfoPosition(isExist_clearItemGeneratePosition() ? kRewardName : kStartName);
}

bool Zone::hasStartPoint() const { return tileMap->findInfo(kStartName); }

void Zone::addPc(playerNode& hero, int gateIdx) {
  std::optional<Arrival> arrival;
  if (gateIdx != kStartPoint) arrival = arriveAtGate(hero, gateIdx);
  if (!arrival) arrival = arriveAtStart(hero);

  hero.setVisible(arrival->visible);
  hero.setB2Position(arrival->position);
  hero.setupDefaultTranslate(tileMap->getDrift());
  // The z order is worked out from y, so the hero must have been moved by now.
  addNodeToPlayLayer(&hero, Play::calculateZ(hero.getPositionY()));
  // Written on each arrival, also when false, so that no earlier value survives.
  blackboard.replace(Key::kNeedTeleportEffect, arrival->byTeleport);
}

Zone::Arrival Zone::arriveAtStart(playerNode& hero) const {
  const MapObject* start = tileMap->findInfo(kStartName);
  if (start && start->has("dir"))
    hero.getEngine(playerNode::kControllerId)->blackboard().set(Key::kMoveDir, start->getInt("dir"));
  return {.position = tileMap->getInfoPosition(kStartName),
          .visible = !start || !start->has("playerVisible") || start->getBool("playerVisible")};
}

std::optional<Zone::Arrival> Zone::arriveAtGate(const playerNode& hero, int gateIdx) const {
  // A gate in the bottom layer wins over one with the same index in the play layer.
  const Gate* flatGate = findGate(*getBottomLayer(), gateIdx);
  const Gate* gate = flatGate ? flatGate : findGate(*getPlayLayer(), gateIdx);
  if (!gate) return std::nullopt;

  // Far enough out that he does not set the gate off again.
  const Rect& body = hero.getInfo().bodyRect;
  // Both axes are worked out, and the gate's direction then picks the one that counts. For a body
  // 20 wide whose origin is at x = -10, a play layer gate that faces right puts the hero 35 + 20 -
  // 10 = 45 to its right, and a flat gate 35 + 20 + 10 = 65.
  const Vec2 reach =
      Vec2{kGateClearance, kGateClearance} + body.size.toVec2() + (flatGate ? -body.origin : body.origin);
  // A teleported hero starts out hidden; ZoneIntroState shows him after the flash.
  const bool byTeleport = gate->getInfo().type == common::gateInfo::eTYPE::kTeleportArrival;
  return Arrival{
      .position = gate->getPosition() + Vec2{reach.x * gate->getDir().x, reach.y * gate->getDir().y},
      .visible = !byTeleport,
      .byTeleport = byTeleport};
}

void Zone::initCamera() const {
  gameCamera* camera = Play::getGameCamera();
  if (!camera) return;
  camera->setTarget(Play::getPlayerNode());
  if (common::Setting::instance.cameraboundary) camera->setBoundary({getOrigin(), tileMap->getContentSize()});
  // At once, or the first frame would still look at where the last room was.
  camera->setPosition(camera->calculateCameraPosition_withWorldPosition(Play::getPlayerPosition()));
}

void Zone::removeTransientNodes() {
  for (Node* layer : {getPlayLayer(), getTopLayer(), getBottomLayer()}) {
    // Walks a copy, since removeChild changes the layer's own list.
    for (Node* node : std::vector(layer->getChildren())) {
      if (isTransient(*node)) layer->removeChild(node);
    }
  }
}
