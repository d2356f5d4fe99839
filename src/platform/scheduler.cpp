/*
 * Steps the running nodes in a fixed order: the scene's update, actions, the other updates, then
 * timers. Nodes enter and leave the two rosters through refresh(), each remembering its own place
 * so that withdrawal needs no search. Callbacks may change rosters and timers during a run, so
 * entries are only blanked then and removed between walks.
 */
#include "platform/scheduler.h"

namespace platform {

void Scheduler::Roster::enrol(Node& node, bool wanted) {
  int& place = node.*slot;
  if (wanted && place < 0) {
    place = static_cast<int>(nodes.size());
    nodes.push_back(&node);
  } else if (!wanted && place >= 0) {
    // Erasing here would shift the nodes that a walk in run() has yet to reach.
    nodes[place] = nullptr;
    place = -1;
  }
}

void Scheduler::Roster::closeGaps() {
  if (std::erase(nodes, nullptr) == 0) return;
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->*slot = static_cast<int>(i);
}

void Scheduler::refresh(Node& node) {
  updated_.enrol(node, node.running_ && node.wantsUpdate_);
  animated_.enrol(node, node.running_ && !node.actions_.empty());
}

void Scheduler::add(std::shared_ptr<Node::Timer> timer) {
  timer->scheduledInTick = tick_;
  timers_.push_back(std::move(timer));
}

void Scheduler::run(Node* scene, float dt) {
  updated_.closeGaps();
  animated_.closeGaps();

  if (scene && scene->wantsUpdate_) update(scene, dt);
  // An action that another's callback starts takes its first step in the next tick.
  for (size_t i = 0, count = animated_.nodes.size(); i < count; ++i) {
    if (const RefPtr<Node> node = animated_.nodes[i]) node->stepActions(dt);
  }
  // A node that joins now is updated too, so that it is never drawn before it has placed itself.
  for (size_t i = 0; i < updated_.nodes.size(); ++i) update(updated_.nodes[i], dt);
  runTimers(dt);
}

void Scheduler::update(Node* node, float dt) {
  // The scene was updated ahead of the actions and is met again in the roster; the tick mark
  // prevents a second update.
  if (!node || std::exchange(node->lastUpdateTick_, tick_) == tick_) return;
  RefPtr<Node>(node)->update(dt);
}

void Scheduler::runTimers(float dt) {
  // Callbacks may add timers and so reallocate the vector, which rules out iterators.
  for (size_t i = 0; i < timers_.size(); ++i) {
    Node::Timer& timer = *timers_[i];
    if (!timer.owner || !timer.owner->running_ || timer.scheduledInTick == tick_) continue;
    timer.elapsed += dt;
    if (timer.elapsed < timer.seconds) continue;

    const RefPtr<Node> owner = timer.owner;
    // Unscheduled before the call, so the callback can schedule the same key again.
    if (!timer.repeats) owner->unschedule(timer.key);
    // The whole elapsed time is passed on and none carried over: an interval of 0.5 with ticks of
    // 0.2 fires at 0.6 and restarts from 0.
    timer.callback(std::exchange(timer.elapsed, 0.f));
  }
  std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
}

}  // namespace platform
