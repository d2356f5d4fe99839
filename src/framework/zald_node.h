#pragma once

#include "framework/fsm.h"
#include "framework/node_tag.h"
#include "platform/node.h"

// A node with behaviours: its engines start when it enters the scene, tick with it and stop when it leaves.
class zaldNode : public Node, public FSM::Driver {
 public:
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // Marks the node and removes it in the next tick, so it is safe at any time, even in a physics step.
  virtual void dead();
  bool isMarkedDead() const { return dead_; }
  // An enemy also counts as dead while it is dying.
  virtual bool isDead() const { return dead_; }

 protected:
  // Runs on entering, after the children have entered and before the engines start.
  virtual void prepareEngines() {}

 private:
  void doDead();

  bool dead_ = false;
};
