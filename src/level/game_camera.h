#pragma once

#include "framework/zald_node.h"

// The value of CAMERA_SHAKE_ONCE; without one it is an explosion.
enum class ShakeKind { kTremor = 0, kExplosion = 1 };

// Scrolls the world layer to keep a node in the middle of the screen, and shakes or glides on request.
// The camera's position is that of the layer, so it moves against the view.
class gameCamera : public zaldNode {
 public:
  static gameCamera* create(Node* worldLayer) { return makeNode<gameCamera>(worldLayer); }
  explicit gameCamera(Node* worldLayer);

  void onEnter() override;
  Vec2 getPosition() const override { return worldLayer->getPosition(); }
  void setPosition(Vec2 position) override { worldLayer->setPosition(position); }

  // With no target the camera stays where it is.
  void setTarget(Node* target) { *followValue = target; }
  Node* getTarget() const { return followValue->getNodeValue(); }
  // The view keeps inside this part of the world, and is centred on it where it is the larger.
  void setBoundary(const Rect& area);
  Vec2 fixInTheBoundary(Vec2 viewCenter) const;

  // Where the camera has to be to look at a node or a spot.
  Vec2 calculateCameraPosition_withFollowNode(const Node* node) const;
  Vec2 calculateCameraPosition_withWorldPosition(Vec2 position) const;

  bool isShake() const { return shakeValue->getBoolValue(); }
  bool isMoveToPosition() const { return moveToPositionFlag->getBoolValue(); }

 private:
  class gameCameraMainPhase;
  class followTargetState;
  class PositionSetup;
  class ShakeState;
  class PositionSetupWithOnceShake;
  class PositionSetupWithRepeatShake;
  class moveToPositionState;

  // Shared with the camera's engine.
  zald::ValuePtr followValue;
  zald::ValuePtr boundaryValue;
  zald::ValuePtr useBoundaryValue;
  zald::ValuePtr shakeValue;
  zald::ValuePtr moveToPositionFlag;
  Vec2 boundaryCentre;
  Vec2 boundaryLimit;  // How far the middle of the view may stray from the centre, on each axis.
  RefPtr<Node> worldLayer;
};
