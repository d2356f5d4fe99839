#pragma once

#include <map>

#include <box2d/b2_world_callbacks.h>

#include "framework/fsm.h"
#include "level/region_file.h"
#include "platform/node.h"

class Zone;
namespace zald {
class PhysicsWorld;
}

// The scene in which the game is played. It owns the physics world and every zone, and shows the one
// that the hero is in. Only one can exist at a time, so it is built by a transition scene.
class Region : public Scene, public FSM::Driver, private b2ContactListener {
 public:
  // Null, and a log line with the reason, when the region file or one of its maps is unusable.
  static Region* create(const std::string& worldFile);
  // The running scene, when that is a region.
  static Region* running();

  Region();
  ~Region() override;
  bool init(const std::string& worldFile);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  const std::string& getWorldFile() const { return worldFile_; }
  int getRegionIdx() const { return regionIdx_; }
  const std::map<ZoneCoords, RefPtr<Zone>>& getZones() const { return zones_; }
  // Null, and a log line, when there is no such zone.
  Zone* findZone(ZoneCoords coords) const;

  // Takes the hero to a gate of another zone, at once, so never from inside the physics step.
  // He stays where he is when there is no such zone.
  void requestMoveNextZone(ZoneCoords target, int gateIdx);

  // The music that was asked for last plays on undisturbed.
  void bgmSwitch(Music bgmId);
  void playRegionBGM();
  // Rebuilds the shaders, which the system may have dropped while the game was in the background.
  void resetForBluetoothProblem();

  // The ways out. Each replaces the scene.
  void requestMoveNextRegion(int regionIdx);
  void requestMoveNextRegionWithStairEffectLoading(int regionIdx);
  void requestMoveNextRegionForShortcut(int regionIdx);
  void requestMoveToResultScene(int nextRegion);
  // In some rooms the end of a run leads to an ending instead.
  void gameoverMoveToLobby();
  void gameExitMoveToLobby();
  void gameEjectMoveToTitle();
  void gameEjectMoveToSetting();
  void gameEjectMoveToSettingForIntro();

  // While it is cleared, no body moves.
  bool physicsRunning = true;
  Music regionBGM = Music::kStop;
  zald::ValueContainer blackboard;

 private:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Contacts are solved as the physics world sees fit.
  void PreSolve(b2Contact*, const b2Manifold*) override {}
  void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

  void initLayers();
  void initPhysics();
  bool setupRegion(const RegionFile& file);
  bool createZones(const RegionFile& file);
  void zoneSwitch(Zone& zone, int gateIdx);
  void playMusicOf(const Zone& zone);
  void moveNodesToBodies();
  void endPlay();

  std::string worldFile_;
  std::unique_ptr<zald::PhysicsWorld> physicsWorld;
  int regionIdx_ = -1;
  ZoneCoords startZone;
  std::map<ZoneCoords, RefPtr<Zone>> zones_;
  Music currentBGM = Music::kNone;
  Node* worldLayer_ = nullptr;
  Node* backgroundLayer = nullptr;
};
