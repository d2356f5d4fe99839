#pragma once

#include <memory>

#include "platform/line_node.h"

class b2Draw;
class b2World;

// Draws the physics world's shapes, joints, bounds, pairs and centres of mass over the game.
class debugLayer : public LineNode {
 public:
  static debugLayer* create(b2World* world);

  explicit debugLayer(b2World& world);
  ~debugLayer() override;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  b2World& world_;
  std::unique_ptr<b2Draw> pen_;
};
