/*
 * Gives the head and the segments their common means of finding each other: names are looked up in
 * the play layer, and the nodes found are kept on the blackboard until the link is changed or
 * dropped.
 */
#include "bosses/hungry_eyes/chain.h"

#include <cfloat>

#include "framework/random.h"

namespace AI::Actor::NS_HungryEyes {

zaldNode* findPart(const std::string& name) {
  const Node* layer = Play::getPlayLayer();
  // Also null without a play layer, for an empty name, and for a node that is not a zaldNode.
  return layer && !name.empty() ? dynamic_cast<zaldNode*>(layer->getChildByName(name)) : nullptr;
}

zaldNode* PartPackage::neighbour(Link link) const {
  return static_cast<zaldNode*>(blackboard()[link.nodeKey].getNodeValue());
}

void PartPackage::connect(Link link) const {
  blackboard().replace(link.nodeKey, findPart(blackboard()[link.nameKey].getStringValue()));
}

// The name is stored first, because connect reads it from the blackboard. An unknown name leaves
// the link null, and tell then sends nothing.
void PartPackage::relink(Link link, const FSM::Event& namingEvent) const {
  blackboard().set(link.nameKey, zald::valueOf(namingEvent.value1).getStringValue());
  connect(link);
}

void PartPackage::disconnect(Link link) const { blackboard().erase(link.nodeKey); }

void PartPackage::faceVelocity() const {
  const Vec2 velocity = owner().getLinearVelocity();
  // At rest there is no direction to take, so the last angle stays.
  if (velocity.length() > FLT_EPSILON) owner().setViewAngle(common::angleOfDirection(velocity));
}

}  // namespace AI::Actor::NS_HungryEyes
