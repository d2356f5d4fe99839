#pragma once

#include <vector>

#include "platform/director.h"
#include "platform/sprite.h"

// What a player sees of the running scene.
namespace test {

template <class SceneType>
bool isIn() {
  return dynamic_cast<SceneType*>(director().getRunningScene());
}

// The nodes of that type that are not hidden, in the order added.
template <class NodeType>
std::vector<NodeType*> shown(Node* root = director().getRunningScene()) {
  std::vector<NodeType*> found;
  if (!root->isVisible()) return found;
  if (auto* match = dynamic_cast<NodeType*>(root)) found.push_back(match);
  for (Node* child : root->getChildren()) {
    for (NodeType* match : shown<NodeType>(child)) found.push_back(match);
  }
  return found;
}

inline std::vector<Sprite*> pictures(std::string_view frame) {
  std::vector<Sprite*> found = shown<Sprite>();
  std::erase_if(found, [&](const Sprite* sprite) { return !sprite->showsFrame(frame); });
  return found;
}

}  // namespace test
