#pragma once

#include <functional>
#include <vector>

#include <box2d/b2_world.h>

class zaldB2Node;

namespace zald {

// A weightless world that can be changed from within its own step, and that its nodes may outlive.
class PhysicsWorld : public b2World {
 public:
  PhysicsWorld();
  // Nodes that are still alive are left without bodies.
  ~PhysicsWorld();

  static PhysicsWorld& of(b2Body& body);

  // Use this in place of Step(): it also makes the changes that had to wait.
  void step(float dt, int velocityIterations, int positionIterations);
  void afterStep(std::function<void()> change);
  void destroy(b2Body* body);

 private:
  std::vector<std::function<void()>> waiting_;
};

// Null once the node is being destroyed, which is when its last contacts end.
zaldB2Node* nodeOf(b2Body* body);

}  // namespace zald
