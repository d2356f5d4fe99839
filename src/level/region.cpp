/*
 * Builds a playable region from its world file, steps its physics and moves the hero between its
 * zones. init reads the file, sets up the layers and the physics world, creates the zones and puts
 * the hero into the one at the start; after that update runs the state machine first and the
 * bodies second. Play holds this scene's camera, physics world and HUD for other code to find, and
 * endPlay ends that once, whether a failed setup, onExit or the destructor gets there first.
 */
#include "level/region.h"

#include <box2d/b2_contact.h>

#include "framework/animation_controller.h"
#include "framework/debug_layer.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/physics_world.h"
#include "level/game_camera.h"
#include "level/region_flow.h"
#include "level/zone.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "platform/log.h"
#include "player/bullets/bullet.h"
#include "player/hero/player_node.h"
#include "player/hud/ui_layer.h"
#include "player/items/inventory.h"
#include "tables/setting.h"

namespace {

enum SceneDepth { kBackgroundDepth, kWorldDepth, kHudDepth };
enum WorldDepth { kZoneDepth = 1, kPhysicsGuideDepth = 3 };

// Bodies run a little ahead of the clock.
constexpr float kPhysicsTimeScale = 1.1f;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;

void tellBothNodes(b2Contact& contact, void (zald::B2Base::*tell)(Node*)) {
  zaldB2Node* first = zald::nodeOf(contact.GetFixtureA()->GetBody());
  zaldB2Node* second = zald::nodeOf(contact.GetFixtureB()->GetBody());
  // A contact counts only between two nodes: if either body has none, neither side is told.
  if (!first || !second) return;
  (first->*tell)(second);
  (second->*tell)(first);
}

void resetShader_withRecursive(const Node& node) {
  for (Node* child : node.getChildren()) {
    if (auto* animation = zald::animationOf(child)) animation->resetCustomShader();
    resetShader_withRecursive(*child);
  }
}

}  // namespace

Region* Region::create(const std::string& worldFile) { return createNode<Region>(worldFile); }

Region* Region::running() { return dynamic_cast<Region*>(director().getRunningScene()); }

Region::Region() = default;

Region::~Region() { endPlay(); }

bool Region::init(const std::string& worldFile) {
  worldFile_ = worldFile;
  const std::optional<RegionFile> file = RegionFile::read(worldFile);
  if (!file) return false;

  Play::create();
  initLayers();
  initPhysics();
  if (!setupRegion(*file)) {
    endPlay();
    return false;
  }
  FSM::EnginePtr flow = AI::RegionAI::ChangeRegion::create();
  flow->setOwner(this);
  addEngine(std::move(flow));
  scheduleUpdate();
  return true;
}

void Region::initLayers() {
  backgroundLayer = makeNode<ColorLayer>(kWhite);
  backgroundLayer->setVisible(!common::Setting::instance.physicsguide);
  worldLayer_ = makeNode<Node>();
  Play::setGameCamera(gameCamera::create(worldLayer_));

  addChild(Play::getGameCamera());
  addChild(backgroundLayer, kBackgroundDepth);
  addChild(worldLayer_, kWorldDepth);
}

void Region::initPhysics() {
  physicsWorld = std::make_unique<zald::PhysicsWorld>();
  physicsWorld->SetContactListener(this);
  Play::setB2World(physicsWorld.get());
}

bool Region::setupRegion(const RegionFile& file) {
  regionIdx_ = file.id;
  startZone = file.start;
  regionBGM = file.bgm;
  blackboard.addValue(Key::kFirstZoneAlert, file.showAlias);
  blackboard.addValue(Key::kRegionAlias, file.alias);
  Play::setReinforceMax(file.reinforceMax);
  Play::setMonsterHPRate(file.monsterHPRateMin, file.monsterHPRateMax);
  if (!createZones(file)) return false;

  playerNode* hero = playerNode::create();
  if (!hero) {
    platform::logBadFile(common::monsterInfo::kPath, "the hero's record or its picture is missing");
    return false;
  }
  hero->updateWeapon();
  // RegionFile::read refuses a file without a zone at its start, and createZones has placed them
  // all, so at() finds one here. zoneSwitch takes the hero from Play::getPC, so he has to be
  // created first.
  zoneSwitch(*zones_.at(startZone), Zone::kStartPoint);

  Play::setUILayer(uiLayer::create(zald::UI::Config(file.document), this, regionIdx_, hero));
  addChild(Play::getUILayer(), kHudDepth);
  if (common::Setting::instance.physicsguide)
    worldLayer_->addChild(debugLayer::create(physicsWorld.get()), kPhysicsGuideDepth);
  return true;
}

bool Region::createZones(const RegionFile& file) {
  for (const ZoneEntry& entry : file.zones) {
    Zone* zone = Zone::create(entry);
    if (!zone) return false;
    // Only the zone where the region begins needs a start point; the others are entered by a gate
    // index.
    if (entry.coords == startZone && !zone->hasStartPoint()) {
      platform::logBadFile(entry.mapPath, "no \"start\" point, though the region starts here");
      return false;
    }
    zones_.emplace(entry.coords, zone);
  }
  return true;
}

void Region::onEnter() {
  Scene::onEnter();
  Driver::enter();
}

void Region::onExit() {
  Bullet::clearCachingBullets();
  zald::Effect::clearCachingEffects();
  Driver::exit();
  Scene::onExit();
  // Comes after Driver::exit and Scene::onExit, so that states and nodes still find Play and the
  // physics world while they leave.
  endPlay();
  zald::Inventory::save();
}

void Region::endPlay() {
  // Play may already hold the world of another region, which must not be ended from here. Once
  // physicsWorld is reset, a further call does nothing.
  if (physicsWorld && physicsWorld.get() == Play::getB2World()) Play::end();
  physicsWorld.reset();
}

void Region::update(float dt) {
  // The state machine goes before the step, so a teleport swaps zones while no contact callback is
  // running.
  Driver::update(dt);
  if (physicsRunning) {
    // A frame of 0.020 s moves the bodies on by 0.022 s.
    physicsWorld->step(dt * kPhysicsTimeScale, kVelocityIterations, kPositionIterations);
    moveNodesToBodies();
  } else {
    // Or they would pile up, and fling their bodies when the world moves again.
    physicsWorld->ClearForces();
  }
  zald::Inventory::update(dt);
  common::zaldSound::update_forCounter(dt);
}

void Region::moveNodesToBodies() {
  for (b2Body* body = physicsWorld->GetBodyList(); body; body = body->GetNext()) {
    zaldB2Node* node = zald::nodeOf(body);
    // The physics world is shared by the zones, but only the current one hangs in the scene; nodes
    // that are not running keep their place, as do those that do not follow their body.
    if (!node || !body->IsEnabled() || !node->isRunning() || !node->followBody) continue;
    node->setPosition(toVec2(body->GetPosition()));
    node->setZOrder(Play::calculateZ(node->getPositionY() - node->getOffsetZ()));
  }
}

void Region::BeginContact(b2Contact* contact) { tellBothNodes(*contact, &zald::B2Base::contactBegin); }

void Region::EndContact(b2Contact* contact) { tellBothNodes(*contact, &zald::B2Base::contactEnd); }

Zone* Region::findZone(ZoneCoords coords) const {
  const auto found = zones_.find(coords);
  if (found != zones_.end()) return found->second;
  platform::logf("region %d has no zone at (%d, %d)", regionIdx_, coords.x, coords.y);
  return nullptr;
}

void Region::requestMoveNextZone(ZoneCoords target, int gateIdx) {
  if (Zone* zone = findZone(target)) zoneSwitch(*zone, gateIdx);
}

// Swaps the zone on show. The hero leaves the old zone before it is cleared of transient nodes,
// and the old zone itself lives on in zones_, so it can be entered again later.
void Region::zoneSwitch(Zone& zone, int gateIdx) {
  playerNode& hero = *Play::getPC();
  hero.clearLinearVelocity();
  hero.removeFromParent();
  if (Zone* previous = Play::getPlayZone()) {
    previous->removeTransientNodes();
    previous->removeFromParent();
  }

  // The zone becomes the current one before the hero and the camera are set up and before it joins
  // the scene, so code that runs on the way in finds it in Play.
  Play::setPlayZone(&zone);
  zone.addPc(hero, gateIdx);
  zone.initCamera();
  worldLayer_->addChild(&zone, kZoneDepth);

  playMusicOf(zone);
  backgroundLayer->setColor(zone.getBackgroundColor());
  common::zaldIndexGenerator_EnemyAttackedSound::create();
  common::zaldIndexGenerator_SubWeaponUseSound::create();
  common::zaldSound::clear_Counter();
}

void Region::playMusicOf(const Zone& zone) {
  // The zone's own music comes first, then the region's. If both are kNone the music stops, and
  // currentBGM is cleared so that a later request for the same piece starts it again.
  const Music music = zone.bgm != Music::kNone ? zone.bgm : regionBGM;
  if (music != Music::kNone) return bgmSwitch(music);
  currentBGM = Music::kNone;
  common::zaldSound::stopBGM();
}

void Region::bgmSwitch(Music bgmId) {
  // exchange stores the new piece and hands back the old one, so asking for what is already
  // playing changes nothing.
  if (std::exchange(currentBGM, bgmId) == bgmId) return;
  if (bgmId == Music::kStop) {
    common::zaldSound::stopBGM();
  } else {
    common::zaldSound::playBGM(bgmId);
  }
}

void Region::playRegionBGM() {
  if (regionBGM != Music::kNone) bgmSwitch(regionBGM);
}

void Region::resetForBluetoothProblem() {
  platform::log("resetForBluetoothProblem");
  // Goes through zones_ and not just the zone on show, since a zone that is off stage can be
  // entered later.
  for (const auto& [coords, zone] : zones_) resetShader_withRecursive(*zone);
}
