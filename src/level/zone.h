#pragma once

#include "framework/fsm.h"
#include "platform/node.h"

// TODO(level): skeleton.
class Zone : public Node, public FSM::Driver {
 public:
  void update(float dt) override { Driver::update(dt); }
  Vec2 getGuideInfo(int) const { return {}; }
  Node* getPlayLayer() { return this; }
  Node* getBottomLayer() { return this; }
  void addNodeToBottomLayer(Node* node, int z) { addChild(node, z); }
  void addNodeToPlayLayer(Node* node, int z) { addChild(node, z); }
  void addNodeToTopLayer(Node* node, int z) { addChild(node, z); }
};
