#pragma once

#include "framework/b2_node.h"

// An actor's alert radius. It follows its owner, and tells it TARGET_FOUND and TARGET_LOST as the hero
// comes and goes. The owner outlives the sensor or lets go of it.
class sensorWithCircle : public zaldB2Node {
 public:
  // The radius is the size's width.
  static sensorWithCircle* create(Size size, zaldB2Node* owner);

  explicit sensorWithCircle(zaldB2Node* owner) : owner_(owner) {}

  void onEnter() override;
  void update(float dt) override;
  void contactBegin(Node* other) override;
  void contactEnd(Node* other) override;

 private:
  void initPhysics(Size size, const Filter& filter);

  zaldB2Node* owner_;
};
