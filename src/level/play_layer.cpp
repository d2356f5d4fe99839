/*
 * Finds live nodes on the play layer by tag or name and sends them messages; without a play layer
 * the lookups come back empty or null.
 */
#include "level/play_layer.h"

#include <algorithm>

#include "framework/b2_node.h"
#include "framework/game_object_manager.h"

namespace PlayLayer {

std::vector<zaldB2Node*> withTags(std::initializer_list<int> tags) {
  std::vector<zaldB2Node*> found;
  const Node* layer = Play::getPlayLayer();
  if (!layer) return found;

  for (Node* child : layer->getChildren()) {
    if (std::ranges::find(tags, child->getTag()) == tags.end()) continue;
    auto* node = dynamic_cast<zaldB2Node*>(child);
    if (node && !node->isMarkedDead()) found.push_back(node);
  }
  return found;
}

bool hasAny(std::initializer_list<int> tags) { return !withTags(tags).empty(); }

bool send(std::initializer_list<int> tags, Message message) {
  // The list is complete before the first send, so a handler that adds nodes to the layer does not
  // disturb the walk over its children.
  const auto receivers = withTags(tags);
  for (zaldB2Node* node : receivers) node->send(message);
  return !receivers.empty();
}

zaldNode* named(std::string_view name) {
  const Node* layer = Play::getPlayLayer();
  return layer && !name.empty() ? dynamic_cast<zaldNode*>(layer->getChildByName(name)) : nullptr;
}

}  // namespace PlayLayer
