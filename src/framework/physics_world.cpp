#include "framework/physics_world.h"

#include <box2d/b2_body.h>

#include "framework/b2_node.h"

namespace zald {

PhysicsWorld::PhysicsWorld() : b2World({0, 0}) {}

PhysicsWorld::~PhysicsWorld() {
  for (b2Body* body = GetBodyList(); body; body = body->GetNext()) {
    if (zaldB2Node* node = nodeOf(body)) node->body_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::of(b2Body& body) { return static_cast<PhysicsWorld&>(*body.GetWorld()); }

void PhysicsWorld::step(float dt, int velocityIterations, int positionIterations) {
  Step(dt, velocityIterations, positionIterations);
  // A change can end contacts and so ask for further changes, which join the queue.
  for (size_t i = 0; i < waiting_.size(); ++i) std::exchange(waiting_[i], nullptr)();
  waiting_.clear();
}

void PhysicsWorld::afterStep(std::function<void()> change) { waiting_.push_back(std::move(change)); }

void PhysicsWorld::destroy(b2Body* body) {
  body->GetUserData().pointer = 0;
  if (IsLocked() || !waiting_.empty()) {
    afterStep([this, body] { DestroyBody(body); });
  } else {
    DestroyBody(body);
  }
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer as an integer.
zaldB2Node* nodeOf(b2Body* body) { return reinterpret_cast<zaldB2Node*>(body->GetUserData().pointer); }

}  // namespace zald
