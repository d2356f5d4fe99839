#include "framework/zald_node.h"

#include "platform/director.h"

void zaldNode::onEnter() {
  dead_ = false;
  Node::onEnter();
  prepareEngines();
  Driver::enter();
}

void zaldNode::onExit() {
  Driver::exit();
  // Blackboards hold nodes, and could keep each other alive once the whole scene is gone.
  const Scene* scene = director().getRunningScene();
  if (!scene || !scene->isRunning()) clearEngineValues();
  Node::onExit();
}

void zaldNode::update(float dt) { Driver::update(dt); }

void zaldNode::dead() {
  constexpr float kRemovalDelay = 0.0001f;
  if (!std::exchange(dead_, true)) scheduleOnce("doDead", kRemovalDelay, [this] { doDead(); });
}

void zaldNode::doDead() { removeFromParent(); }
