#pragma once

#include "platform/geometry.h"

class b2Body;
class gameCamera;
class Node;
class playerNode;
class uiLayer;
class zaldB2Node;
class Zone;
namespace zald {
class PhysicsWorld;
}
namespace FSM {
enum class MessageIndex;
}

namespace common {

enum class playLayerIdx { kBottom, kPlay, kTop };

// The registry of the running play. Outside a play, getters give null or zero and the rest does nothing.
class gameObjectManager {
 public:
  static void create();
  static void end();

  // These four are kept alive while they are set.
  static void setPC(playerNode* hero);
  static void setPlayZone(Zone* zone);
  static void setGameCamera(gameCamera* camera);
  static void setUILayer(uiLayer* hud);
  static void setB2World(zald::PhysicsWorld* world);

  static playerNode* getPC();
  static Node* getPlayerNode();
  static zaldB2Node* getPlayerB2Node();
  static Zone* getPlayZone();
  static gameCamera* getGameCamera();
  static uiLayer* getUILayer();
  static zald::PhysicsWorld* getB2World();
  // In the world that the body belongs to, and never in the middle of its step.
  static void destroyB2Body(b2Body* body);

  static Vec2 getPlayerPosition();
  static Vec2 getPlayerBodyAreaCenter();
  // Where the hero's hit area is on the screen.
  static Vec2 getPlayerWorldPosition();

  static Vec2 getGuideInfo(int guideIdx);
  static Node* getPlayLayer();
  static Node* getBottomLayer();
  // Each adds the node at the depth of its y. A null node is skipped.
  static void addChildToPlayZone(Node* node);
  static void addChildToBottomLayer(Node* node);
  static void addChildToPlayLayer(Node* node, playLayerIdx layer);
  // Lower on the map is in front.
  static int calculateZ(float y);
  static void sendToZone(FSM::MessageIndex message);
  static void sendToHero(FSM::MessageIndex message);

  static void uiEffect(int id);
  static void startFirstZoneAlert(int id);

  static void setReinforceMax(int max);
  static int getReinforceMax();
  static void setMonsterHPRate(float min, float max);
  // A new draw between the two bounds.
  static float getMonsterHPRate();
};

}  // namespace common

// The game says this name all the time.
using Play = common::gameObjectManager;
