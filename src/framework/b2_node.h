#pragma once

#include "framework/filters.h"
#include "framework/zald_node.h"

class b2Body;

inline b2Vec2 toB2(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 toVec2(b2Vec2 vector) { return {vector.x, vector.y}; }

namespace zald {

// Holds one physics body; a unit is a point. Without a body everything does nothing or reads zero.
// Changes that the world refuses in the middle of a step are made right after it.
class B2Base {
 public:
  virtual ~B2Base();

  virtual void contactBegin(Node* /*other*/) {}
  virtual void contactEnd(Node* /*other*/) {}

  b2Body* getBody() const { return body_; }
  virtual Vec2 getB2Position() const;
  virtual void setB2Position(Vec2 position);
  void setB2Angle(float radians);
  float getMass() const;
  Vec2 getLinearVelocity() const;
  void setLinearVelocity(Vec2 velocity);
  void clearLinearVelocity();
  void applyForceToCenter(Vec2 force, bool wake = true);
  // How everything moves: a force in proportion to what the body's velocity lacks.
  void steer(Vec2 desiredVelocity, float gain, float dt);

  bool isActiveB2Body() const;
  void setActiveB2Body(bool active);
  void setAwakeB2Body(bool awake);
  void setStaticB2Body(bool isStatic);
  // False makes the sensor fixtures touch nothing, for good.
  void setActiveB2Sensor(bool active);

 private:
  friend class BodyBuilder;
  friend class PhysicsWorld;

  b2Body* body_ = nullptr;
};

}  // namespace zald

// The steering gains.
inline constexpr float kMoverGain = 350;
inline constexpr float kBrakeGain = 700;

// A game node with a body, which can deal and take damage.
class zaldB2Node : public zaldNode, public zald::B2Base {
 public:
  void onExit() override;

  virtual void attackProcess(zaldB2Node* target);
  virtual void onDamage(zaldB2Node* /*attacker*/) {}
  // Who is behind this node's attacks: a bullet names its shooter.
  virtual zaldB2Node* getAttacker() { return this; }
  virtual unsigned getAtk() const { return atk; }

  virtual Vec2 getBodyAreaCenter() const { return getPosition(); }
  virtual Vec2 getHitAreaCenter() const { return getPosition(); }
  // Half extents.
  virtual Size getBodyAreaSize() const { return {}; }
  // Taken off y for the drawing depth, so more draws in front.
  virtual float getOffsetZ() const { return 0; }

  // Shows a marker on the node, if the setting "objectpivot" is on.
  void markPivot(Vec2 offset = {});

  bool activateOnEnter = true;
  // While set, the node is moved to its body after every physics step.
  bool followBody = true;
  unsigned atk = 0;
  float moveSpeed = 0;
  float baseMoveSpeed = 0;
  float acceleration = 1;

 protected:
  void prepareEngines() override;
};

// The centre of a node's body area, or its position when it has no body.
Vec2 bodyCenterOf(const Node& node);
