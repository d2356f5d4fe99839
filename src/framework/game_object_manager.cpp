/*
 * Keeps the hero, zone, camera, HUD and physics world of the running play in one private object
 * and passes calls on to them. create() has to come before the setters, because without the object
 * they drop what they are given. The forwarding methods fetch their target through the getters on
 * each call and check it for null, so parts may be set late or replaced during a play.
 */
#include "framework/game_object_manager.h"

#include <algorithm>
#include <climits>

#include "framework/physics_world.h"
#include "framework/random.h"
#include "level/game_camera.h"
#include "level/zone.h"
#include "player/hero/player_node.h"
#include "player/hud/ui_layer.h"

namespace common {
namespace {

struct Registry {
  RefPtr<playerNode> hero;
  RefPtr<Zone> zone;
  // A plain pointer that does not keep the world alive, so set it to null or call end() before the
  // world is destroyed.
  zald::PhysicsWorld* world = nullptr;
  RefPtr<gameCamera> camera;
  RefPtr<uiLayer> hud;
  int reinforceMax = 0;
  float monsterHPRateMin = 1;
  float monsterHPRateMax = 1;
};

std::unique_ptr<Registry> instance;

}  // namespace

void gameObjectManager::create() {
  end();
  instance = std::make_unique<Registry>();
}

// reset() clears the pointer before it deletes the registry, so destructors set off by the
// released references already find no play. create() relies on this to keep them away from the new
// registry.
void gameObjectManager::end() { instance.reset(); }

void gameObjectManager::setPC(playerNode* hero) {
  if (instance) instance->hero = hero;
}

void gameObjectManager::setPlayZone(Zone* zone) {
  if (instance) instance->zone = zone;
}

void gameObjectManager::setGameCamera(gameCamera* camera) {
  if (instance) instance->camera = camera;
}

void gameObjectManager::setUILayer(uiLayer* hud) {
  if (instance) instance->hud = hud;
}

void gameObjectManager::setB2World(zald::PhysicsWorld* world) {
  if (instance) instance->world = world;
}

playerNode* gameObjectManager::getPC() { return instance ? instance->hero.get() : nullptr; }
Node* gameObjectManager::getPlayerNode() { return getPC(); }
zaldB2Node* gameObjectManager::getPlayerB2Node() { return getPC(); }
Zone* gameObjectManager::getPlayZone() { return instance ? instance->zone.get() : nullptr; }
gameCamera* gameObjectManager::getGameCamera() { return instance ? instance->camera.get() : nullptr; }
uiLayer* gameObjectManager::getUILayer() { return instance ? instance->hud.get() : nullptr; }
zald::PhysicsWorld* gameObjectManager::getB2World() { return instance ? instance->world : nullptr; }

// Asks the body for its world and ignores the registered one, so it also works with no play
// running.
void gameObjectManager::destroyB2Body(b2Body* body) {
  if (body) zald::PhysicsWorld::of(*body).destroy(body);
}

Vec2 gameObjectManager::getPlayerPosition() { return getPC() ? getPC()->getPosition() : Vec2{}; }

Vec2 gameObjectManager::getPlayerBodyAreaCenter() { return getPC() ? getPC()->getBodyAreaCenter() : Vec2{}; }

Vec2 gameObjectManager::getPlayerWorldPosition() {
  const playerNode* hero = getPC();
  return hero && hero->getParent() ? hero->getParent()->convertToWorldSpace(hero->getHitAreaCenter())
                                   : Vec2{};
}

Vec2 gameObjectManager::getGuideInfo(int guideIdx) {
  return getPlayZone() ? getPlayZone()->getGuideInfo(guideIdx) : Vec2{};
}

Node* gameObjectManager::getPlayLayer() { return getPlayZone() ? getPlayZone()->getPlayLayer() : nullptr; }

Node* gameObjectManager::getBottomLayer() {
  return getPlayZone() ? getPlayZone()->getBottomLayer() : nullptr;
}

void gameObjectManager::addChildToPlayZone(Node* node) { addChildToPlayLayer(node, playLayerIdx::kPlay); }

void gameObjectManager::addChildToBottomLayer(Node* node) {
  addChildToPlayLayer(node, playLayerIdx::kBottom);
}

void gameObjectManager::addChildToPlayLayer(Node* node, playLayerIdx layer) {
  Zone* zone = getPlayZone();
  if (!node || !zone) return;
  // Worked out once, from the y at this moment; a node that moves later keeps this depth unless
  // something else updates it.
  const int z = calculateZ(node->getPositionY());
  switch (layer) {
    case playLayerIdx::kBottom: return zone->addNodeToBottomLayer(node, z);
    case playLayerIdx::kPlay: return zone->addNodeToPlayLayer(node, z);
    case playLayerIdx::kTop: return zone->addNodeToTopLayer(node, z);
  }
}

int gameObjectManager::calculateZ(float y) {
  // A y of 100 gives INT_MAX - 100 and a y of 300 gives INT_MAX - 300. Fractions are cut, so 10.2
  // and 10.9 share a depth, and zero or below gives INT_MAX. The cap is applied in double because
  // INT_MAX has no exact float, and converting a larger value to int is undefined.
  return y > 0 ? INT_MAX - static_cast<int>(std::min<double>(y, INT_MAX)) : INT_MAX;
}

void gameObjectManager::sendToZone(FSM::MessageIndex message) {
  if (Zone* zone = getPlayZone()) zone->send(message);
}

void gameObjectManager::sendToHero(FSM::MessageIndex message) {
  if (zaldB2Node* hero = getPlayerB2Node()) hero->send(message);
}

void gameObjectManager::uiEffect(int id) {
  if (uiLayer* hud = getUILayer()) hud->uiEffect(id);
}

void gameObjectManager::startFirstZoneAlert(int id) {
  if (uiLayer* hud = getUILayer()) hud->startFirstZoneAlert(id);
}

void gameObjectManager::setReinforceMax(int max) {
  if (instance) instance->reinforceMax = max;
}

int gameObjectManager::getReinforceMax() { return instance ? instance->reinforceMax : 0; }

void gameObjectManager::setMonsterHPRate(float min, float max) {
  if (!instance) return;
  instance->monsterHPRateMin = min;
  instance->monsterHPRateMax = max;
}

float gameObjectManager::getMonsterHPRate() {
  // Each call rolls again, so a caller that needs a steady rate has to keep the result. While both
  // bounds are at their initial 1, the result is exactly 1.
  return instance ? FreshRandom().nextFloat(instance->monsterHPRateMin, instance->monsterHPRateMax) : 1;
}

}  // namespace common
