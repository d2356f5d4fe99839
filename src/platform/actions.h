#pragma once

#include <functional>
#include <memory>
#include <vector>

class Node;
struct SpriteFrame;

// Something a node does over time; see Node::runAction.
class Action {
 public:
  virtual ~Action() = default;
  // Also starts a finished action over.
  virtual void start(Node& /*target*/) {}
  // True when the action is over, with `dt` cut down to the time that it did not use.
  virtual bool step(Node& target, float& dt) = 0;

  // An action can be stopped from within its own step, by a callback.
  virtual void stop() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  bool stopped_ = false;
};

// Frames shown for equal shares of a duration. The duration may be changed while it plays.
struct FrameAnimation {
  std::vector<const SpriteFrame*> frames;
  float duration = 0;
};

namespace actions {

// For sprites. The first frame shows at once and the last one stays.
std::unique_ptr<Action> animate(std::shared_ptr<const FrameAnimation> animation);
std::unique_ptr<Action> repeatForever(std::unique_ptr<Action> action);
std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second);
// The callback may stop the node's actions and start others.
std::unique_ptr<Action> call(std::function<void()> callback);
std::unique_ptr<Action> setScale(float x, float y);

}  // namespace actions
