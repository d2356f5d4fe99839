#pragma once

#include <algorithm>
#include <limits>

#include "player/bullets/bullet.h"

namespace AI::BulletEngine {

// A state that hears of its bullet's contacts while it is current. They come inside the physics step, so
// it may record and hit there, but must leave transitions and new nodes to its update. A bullet has one
// callback of each kind, so a state sets, and clears, only those it listens to.
enum class Hears { kBegin, kBeginAndEnd };

template <class Base, Hears hears = Hears::kBegin>
class ListensToContacts : public FSM::OwnedBy<Bullet, Base> {
 public:
  void onEnter() override {
    this->owner().setContactBeginCallback([this](Node* other) { contactBegin(other); });
    if constexpr (hears == Hears::kBeginAndEnd) {
      this->owner().setContactEndCallback([this](Node* other) { contactEnd(other); });
    }
    Base::onEnter();
  }

  void onExit() override {
    Base::onExit();
    this->owner().setContactBeginCallback({});
    if constexpr (hears == Hears::kBeginAndEnd) this->owner().setContactEndCallback({});
  }

 private:
  virtual void contactBegin(Node* other) = 0;
  virtual void contactEnd(Node* /*other*/) {}
};

using ContactState = ListensToContacts<FSM::State>;
using ContactAndSeparationState = ListensToContacts<FSM::State, Hears::kBeginAndEnd>;

// Nodes in the order they were first touched.
class TouchedNodes {
 public:
  // False for a node that is already there, and for null.
  bool add(Node* node) {
    if (!node || std::ranges::find(nodes_, node, &RefPtr<Node>::get) != nodes_.end()) return false;
    nodes_.emplace_back(node);
    return true;
  }

  void clear() { nodes_.clear(); }

  // Of two that are as near, the one touched later. Null when there is none that passes.
  template <class Test = bool (*)(const Node&)>
  Node* nearestTo(
      Vec2 point, Test passes = [](const Node&) { return true; }) const {
    Node* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Node* node : nodes_) {
      if (!passes(*node)) continue;
      const float distance = point.distance(node->getPosition());
      if (distance > least) continue;
      least = distance;
      nearest = node;
    }
    return nearest;
  }

 private:
  std::vector<RefPtr<Node>> nodes_;
};

}  // namespace AI::BulletEngine
