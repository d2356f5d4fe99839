#pragma once

#include "platform/node.h"

struct Node::Timer {
  Node* owner;  // Null once cancelled.
  std::string key;
  float seconds;
  bool repeats;
  std::function<void(float)> callback;
  std::uint64_t scheduledInTick = 0;
  float elapsed = 0;
};

namespace platform {

// Ticks the running nodes: the scene's update, actions, the other updates, then timers.
// Nodes enrol themselves; the game goes through Node.
class Scheduler {
 public:
  void beginTick() { ++tick_; }
  void run(Node* scene, float dt);

  // Brings the node's enrolment in line with whether it runs, wants updates and has actions.
  void refresh(Node& node);
  void add(std::shared_ptr<Node::Timer> timer);

 private:
  // Nodes in the order they joined. Leaving makes a gap, so that the list can change while it is walked.
  struct Roster {
    int Node::*slot;
    std::vector<Node*> nodes;

    void enrol(Node& node, bool wanted);
    void closeGaps();
  };

  void update(Node* node, float dt);
  void runTimers(float dt);

  std::uint64_t tick_ = 0;
  Roster updated_{&Node::updateSlot_, {}};
  Roster animated_{&Node::actionSlot_, {}};
  std::vector<std::shared_ptr<Node::Timer>> timers_;
};

}  // namespace platform
