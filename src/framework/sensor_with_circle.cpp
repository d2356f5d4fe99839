/*
 * Keeps a circular sensor body centred on its owner and turns the contacts of that body into
 * messages to the owner, with the other node attached. Without an owner it stays put and reports
 * nothing.
 */
#include "framework/sensor_with_circle.h"

#include "framework/body_builder.h"

sensorWithCircle* sensorWithCircle::create(Size size, zaldB2Node* owner) {
  auto* sensor = makeNode<sensorWithCircle>(owner);
  sensor->activateOnEnter = false;
  if (owner) sensor->setPosition(owner->getPosition());
  sensor->setTag(gameNodeTag::SENSOR);
  sensor->initPhysics(size, Filters::kAlertArea);
  return sensor;
}

void sensorWithCircle::initPhysics(Size size, const Filter& filter) {
  // A body that is only ever placed would fall asleep, and then miss a hero who stands still.
  zald::BodyBuilder(*this,
                    {.type = b2_kinematicBody, .fixedRotation = false, .allowSleep = false, .active = true})
      .circle({}, size.width, {.filter = filter, .sensor = true});
}

void sensorWithCircle::onEnter() {
  scheduleUpdate();
  zaldB2Node::onEnter();
}

void sensorWithCircle::update(float dt) {
  // The body moves before the engines tick, so they see it in its new place. Contacts follow the
  // centre of the owner's body area, not its node position.
  if (owner_) setB2Position(owner_->getBodyAreaCenter());
  zaldNode::update(dt);
}

void sensorWithCircle::contactBegin(Node* other) {
  if (owner_) owner_->send(Message::TARGET_FOUND, other);
}

void sensorWithCircle::contactEnd(Node* other) {
  if (owner_) owner_->send(Message::TARGET_LOST, other);
}
