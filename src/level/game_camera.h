#pragma once

#include <optional>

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
  Vec2 getPosition() const override { return worldLayer_->getPosition(); }
  void setPosition(Vec2 position) override { worldLayer_->setPosition(position); }

  // With no target the camera stays where it is.
  void setTarget(Node* target) { target_ = target; }
  Node* getTarget() const { return target_; }
  // The view keeps inside this part of the world, and is centred on it where it is the larger.
  void setBoundary(const Rect& area) { boundary_ = area; }
  Vec2 fixInTheBoundary(Vec2 viewCenter) const;

  // Where the camera has to be to look at a node or a spot.
  Vec2 calculateCameraPosition_withFollowNode(const Node* node) const;
  Vec2 calculateCameraPosition_withWorldPosition(Vec2 position) const;

  bool isShake() const { return shaking_; }
  bool isMoveToPosition() const { return gliding_; }

 private:
  class followTargetState;
  class PositionSetup;
  class ShakeState;
  class PositionSetupWithOnceShake;
  class PositionSetupWithRepeatShake;
  class moveToPositionState;

  RefPtr<Node> worldLayer_;
  RefPtr<Node> target_;
  std::optional<Rect> boundary_;
  Vec2 restPosition_;  // Where the camera would be if it did not shake.
  bool shaking_ = false;
  bool gliding_ = false;
};
