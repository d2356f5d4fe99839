/*
 * Runs physics without a region. The constructor loads the game, gives Play a world and schedules
 * a step on the running scene; each step then moves the nodes to where their bodies are.
 */
#pragma once

#include "framework/body_builder.h"
#include "framework/game_object_manager.h"
#include "framework/physics_world.h"
#include "support/headless_game.h"

namespace test {

// As far out as rooms go, where floats are coarse.
inline constexpr Vec2 kFarOut{200000, 320000};

// A bare physics world in an empty scene. Positions count from kFarOut.
class PhysicsBench : public HeadlessGame {
 public:
  PhysicsBench() {
    // Has to come first: it shows the scene on which the step is scheduled.
    load();
    Play::create();
    Play::setB2World(world.get());
    director.getRunningScene()->schedule("physics", 0, [this](float dt) { step(dt); });
  }

  // A ball of radius 5 in the scene.
  template <class T = zaldB2Node>
  static T* addBall(Vec2 position, const zald::FixtureOptions& fixture = {},
                    b2BodyType type = b2_dynamicBody) {
    T* node = makeNode<T>();
    node->setPosition(kFarOut + position);
    zald::BodyBuilder(*node, {.type = type}).circle({}, 5, fixture);
    ::director().getRunningScene()->addChild(node);
    node->scheduleUpdate();
    return node;
  }

  static void addWall(Vec2 center, Size halfExtents) {
    auto* node = makeNode<zaldB2Node>();
    node->setPosition(kFarOut + center);
    zald::BodyBuilder(*node, {.type = b2_staticBody}).box({}, halfExtents, {.filter = Filters::kPlainWall});
    ::director().getRunningScene()->addChild(node);
  }

  // This far out, neighbouring floats are 1/64 apart in x and 1/32 in y, so results need that much
  // tolerance.
  static Vec2 positionOf(const zaldB2Node& node) { return node.getB2Position() - kFarOut; }

  std::unique_ptr<zald::PhysicsWorld> world = std::make_unique<zald::PhysicsWorld>();

 private:
  void step(float dt) {
    // The world is public, and a test may reset it; the scheduled step then does nothing.
    if (!world) return;
    world->step(dt, 6, 2);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
      if (zaldB2Node* node = zald::nodeOf(body)) node->setPosition(node->getB2Position());
    }
  }
};

}  // namespace test
