/*
 * Passes a node's movement and state changes on to its Box2D body, and ties that body to the
 * node's entry and exit. Changes of transform, type or enabled state are refused by Box2D during a
 * step, so they go through one helper that postpones them. Velocity, force and waking are allowed
 * then and are applied at once.
 */
#include "framework/b2_node.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "framework/body_builder.h"
#include "framework/game_object_manager.h"
#include "framework/physics_world.h"
#include "platform/sprite.h"
#include "tables/setting.h"

namespace zald {
namespace {

// The change is copied into the postponed call because the caller has returned by then. The body
// is kept as a bare pointer, so it must still exist when the step ends.
template <class Change>
void changeOutsideStep(b2Body* body, Change change) {
  if (!body) return;
  PhysicsWorld& world = PhysicsWorld::of(*body);
  if (world.IsLocked()) {
    world.afterStep([=] { change(*body); });
  } else {
    change(*body);
  }
}

}  // namespace

B2Base::~B2Base() { common::gameObjectManager::destroyB2Body(body_); }

Vec2 B2Base::getB2Position() const { return body_ ? toVec2(body_->GetPosition()) : Vec2{}; }

void B2Base::setB2Position(Vec2 position) {
  // The angle is read when the change is made, not when it is asked for, so a position and an
  // angle set during one step both take effect.
  changeOutsideStep(body_, [=](b2Body& body) { body.SetTransform(toB2(position), body.GetAngle()); });
}

void B2Base::setB2Angle(float radians) {
  changeOutsideStep(body_, [=](b2Body& body) { body.SetTransform(body.GetPosition(), radians); });
}

float B2Base::getMass() const { return body_ ? body_->GetMass() : 0; }

Vec2 B2Base::getLinearVelocity() const { return body_ ? toVec2(body_->GetLinearVelocity()) : Vec2{}; }

void B2Base::setLinearVelocity(Vec2 velocity) {
  if (body_) body_->SetLinearVelocity(toB2(velocity));
}

void B2Base::clearLinearVelocity() {
  setLinearVelocity({});
  if (body_) body_->SetAngularVelocity(0);
}

void B2Base::applyForceToCenter(Vec2 force, bool wake) {
  if (body_) body_->ApplyForceToCenter(toB2(force), wake);
}

// The mass factor makes the acceleration equal for light and heavy bodies. Lacking 40 units of
// speed with gain 350 and dt 0.02 gives a force of 280 at mass 1 and 560 at mass 2, an
// acceleration of 280 either way.
void B2Base::steer(Vec2 desiredVelocity, float gain, float dt) {
  applyForceToCenter((desiredVelocity - getLinearVelocity()) * (dt * gain * getMass()));
}

bool B2Base::isActiveB2Body() const { return body_ && body_->IsEnabled(); }

void B2Base::setActiveB2Body(bool active) {
  changeOutsideStep(body_, [=](b2Body& body) { body.SetEnabled(active); });
}

void B2Base::setAwakeB2Body(bool awake) {
  if (body_) body_->SetAwake(awake);
}

void B2Base::setStaticB2Body(bool isStatic) {
  changeOutsideStep(body_, [=](b2Body& body) {
    body.SetType(isStatic ? b2_staticBody : b2_dynamicBody);
    // SetType works out the mass again from the fixtures, so a body without density needs its unit
    // mass back when it turns dynamic.
    ensureMass(body);
  });
}

// The old filters are overwritten and stored nowhere, so true has nothing to restore and returns
// at once.
void B2Base::setActiveB2Sensor(bool active) {
  if (active || !body_) return;
  for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) fixture->SetFilterData(toB2(Filter{}));
  }
}

}  // namespace zald

void zaldB2Node::prepareEngines() {
  if (activateOnEnter) setActiveB2Body(isRunning());
}

void zaldB2Node::onExit() {
  zaldNode::onExit();
  // Stops the motion so that the node does not come back with its old velocity.
  clearLinearVelocity();
  setActiveB2Body(isRunning());
}

void zaldB2Node::attackProcess(zaldB2Node* target) {
  if (target) target->onDamage(this);
}

void zaldB2Node::markPivot(Vec2 offset) {
  if (!common::Setting::instance.objectpivot) return;
  Sprite* marker = Sprite::createFromFile("textures/pivot.png");
  if (!marker) return;
  marker->setPosition(offset);
  addChild(marker);
}

Vec2 bodyCenterOf(const Node& node) {
  const auto* withBody = dynamic_cast<const zaldB2Node*>(&node);
  return withBody ? withBody->getBodyAreaCenter() : node.getPosition();
}
