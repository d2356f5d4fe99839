#pragma once

#include "framework/fsm.h"
#include "platform/node.h"

namespace AI {

// A state that may squash and stretch its owner, and leaves the scale as it found it.
template <class Base>
class KeepsShape : public Base {
 public:
  void onEnter() override {
    restShape_ = shape();
    Base::onEnter();
  }

  void onExit() override {
    Base::onExit();
    setShape(restShape_);
  }

 protected:
  // The whole node, unless overridden.
  virtual Node& shaped() const { return *this->getOwner(); }

  Vec2 shape() const { return {shaped().getScaleX(), shaped().getScaleY()}; }
  void setShape(Vec2 shape) const { shaped().setScale(shape.x, shape.y); }
  Vec2 restShape() const { return restShape_; }
  Vec2 restShapeTimes(float x, float y) const { return {restShape_.x * x, restShape_.y * y}; }

 private:
  Vec2 restShape_;
};

}  // namespace AI
