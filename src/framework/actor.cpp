/*
 * Gives an actor its view, physics body and measurements from its info record, and runs its
 * updates only while it is in the scene.
 */
#include "framework/actor.h"

#include "framework/body_builder.h"

namespace zald {

bool Actor::init(bool customShader) { return load(this, info_->animation, customShader); }

void Actor::initPhysics(const Filter& bodyFilter, const Filter& hitFilter) {
  BodyBuilder body(*this, {.type = info_->isStatic ? b2_staticBody : b2_dynamicBody});
  const bool isSolid = body.area(info_->bodyShape, info_->bodyRect, getViewContentSize(),
                                 {.filter = bodyFilter, .density = 1});
  // The sensor gets a density only when there is no solid area, so the body has mass from one of
  // the two and never counts it twice.
  body.area(info_->hitShape, info_->hitRect, getViewContentSize(),
            {.filter = hitFilter, .sensor = true, .density = isSolid ? 1.f : 0.f});
}

void Actor::onEnter() {
  zaldB2Node::onEnter();
  scheduleUpdate();
}

void Actor::onExit() {
  unscheduleUpdate();
  zaldB2Node::onExit();
}

// The rectangle's origin serves as the offset of its centre from the node, not as a corner.
Vec2 Actor::getBodyAreaCenter() const { return getPosition() + info_->bodyRect.origin; }

Vec2 Actor::getHitAreaCenter() const { return getPosition() + info_->hitRect.origin; }

Size Actor::getBodyAreaSize() const { return info_->bodyRect.size; }

customAnimationObject* customAnimationObject::create(const animationControllerInfo& info) {
  return createNode<customAnimationObject>(info);
}

}  // namespace zald
