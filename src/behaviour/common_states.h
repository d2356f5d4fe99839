#pragma once

#include "framework/b2_node.h"

// States that move or remove their owner. They read the engine's blackboard when they are entered, and
// leave through their first normal transition.
namespace AI::CommonState {

class Destroy : public FSM::StateOf<zaldNode> {
 public:
  void onEnter() override { done_ = false; }
  void update(float dt) override;

 private:
  bool done_ = false;
};

// Steers to the physics vector "moveSpeed", which may be changed on the way.
class Move : public FSM::StateOf<zaldB2Node> {
 public:
  void onEnter() override;
  void update(float dt) override;

 private:
  zald::ValuePtr velocity_;
};

// Homes in on the hero at "spd".
class MoveToPlayer : public FSM::StateOf<zaldB2Node> {
 public:
  void onEnter() override;
  void update(float dt) override;

 private:
  float speed_ = 0;
};

// The same for "traceTimeLimit" seconds, and straight on from there.
class MoveToPlayer_WithTraceTimeLimit : public FSM::StateOf<zaldB2Node> {
 public:
  void onEnter() override;
  void update(float dt) override;

 private:
  float speed_ = 0;
  float traceTimeLimit_ = 0;
  float elapsed_ = 0;
  bool traceEnded_ = false;
  Vec2 desiredVelocity_;
};

// Is placed along the 2D vector "moveSpeed", and stops on the first wall or target in its way.
class MoveWithRaycast : public FSM::StateOf<zaldB2Node> {
 public:
  explicit MoveWithRaycast(const Filter& filter) : filter_(filter) {}

  void onEnter() override;
  void update(float dt) override;

 private:
  Filter filter_;
  Vec2 velocity_;
};

// Is placed along the unit vector "moveDir", bounces off walls and damages what it crosses, until it has
// come a certain distance.
class MoveAndReflectWithRaycast : public FSM::StateOf<zaldB2Node> {
 public:
  // What has been damaged and is still being crossed.
  class damagedObjectContainer {
   public:
    // Also notes that the node is still being crossed.
    bool isExist(const zaldB2Node* node);
    // True when the node is new.
    bool add(zaldB2Node* node);
    void init();
    // Forgets what the last sweep did not cross.
    void cleanUp();
    void clear() { objects_.clear(); }

   private:
    struct damagedObject {
      RefPtr<zaldB2Node> node;
      bool crossed = true;
    };
    std::vector<damagedObject> objects_;
  };

  MoveAndReflectWithRaycast(const Filter& filter, float speed, float maxDistance)
      : filter_(filter), speed_(speed), maxDistance_(maxDistance) {}

  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 private:
  void sweep(float distance);
  void dealPendingHits();

  Filter filter_;
  float speed_;
  float maxDistance_;
  Vec2 direction_;
  float travelled_ = 0;
  damagedObjectContainer damagedObjects_;
  std::vector<RefPtr<zaldB2Node>> pendingHits_;
};

// Steers to the physics vector "moveSpeed", and leaves when something of "categoryBit" lies just ahead.
class MoveWithRaycast2 : public FSM::PackageOf<zaldB2Node> {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

 private:
  Vec2 velocity_;
  Vec2 lookAhead_;
  zald::ValuePtr categoryBits_;
  bool hit_ = false;
};

}  // namespace AI::CommonState
