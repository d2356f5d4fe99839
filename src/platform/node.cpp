/*
 * Maintains the scene tree and each node's timers, actions and listeners. Parents own their
 * children through RefPtr, while parent_ and drawOrder_ are plain pointers that must be kept in
 * step with children_. Entering and leaving spread down the tree and switch running_, and
 * scheduler().refresh() must follow any change that decides whether a node is stepped. Callbacks
 * may alter the tree or release nodes, which is why walks that call out use copies and hold
 * references.
 */
#include "platform/node.h"

#include <algorithm>
#include <numbers>

#include "platform/actions.h"
#include "platform/director.h"
#include "platform/input.h"
#include "platform/scheduler.h"

// Shared, so that an action stays alive in the copy stepActions() walks even when it is dropped
// from actions_.
struct Node::RunningAction {
  std::unique_ptr<Action> action;
  int tag;
};

namespace {

platform::Scheduler& scheduler() { return director().getScheduler(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
  // The scheduler shares the timers; a null owner tells it to skip and discard them.
  for (const auto& timer : timers_) timer->owner = nullptr;
  for (Node* child : children_) child->parent_ = nullptr;
  // A running node may be enrolled with the scheduler by plain pointer, so it has to be withdrawn
  // before it goes.
  if (std::exchange(running_, false)) scheduler().refresh(*this);
}

Size Node::getScaledSize() const {
  const Size size = getContentSize();
  return {size.width * scale_.x, size.height * scale_.y};
}

Transform Node::getTransform() const {
  Transform transform{.a = scale_.x, .d = scale_.y, .tx = position_.x, .ty = position_.y};
  if (rotation_ != 0) {
    const double radians = rotation_ * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    transform.a = cosine * scale_.x;
    transform.b = -sine * scale_.x;
    transform.c = sine * scale_.y;
    transform.d = cosine * scale_.y;
  }
  // The anchor shift applies before scale and rotation, which makes the anchor their fixed point.
  // Content of 100 by 40 with anchor (0.5, 0.5) is first moved by (-50, -20).
  return transform * Transform{.tx = -anchor_.x * contentSize_.width, .ty = -anchor_.y * contentSize_.height};
}

Transform Node::getWorldTransform() const {
  return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
  if (!child) return;
  // The old parent may hold the last reference.
  const RefPtr<Node> held = child;
  // Moving a node keeps its actions and timers, though it still leaves the old parent's running
  // tree.
  child->removeFromParent(false);
  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = nextArrival_++;
  children_.push_back(held);
  drawOrder_.push_back(child);
  drawOrderIsStale_ = true;
  // Entering comes last, when the child is fully linked and its callbacks can use the tree.
  if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanUp) {
  if (!child || child->parent_ != this) return;
  // Exit callbacks may release this parent or the child, and both are still needed afterwards.
  const RefPtr<Node> self = this;
  const RefPtr<Node> held = child;
  child->leave();
  if (cleanUp) child->cleanUpTree();
  // Its own exit may already have moved it.
  if (child->parent_ != this) return;
  child->parent_ = nullptr;
  std::erase(drawOrder_, child);
  std::erase(children_, held);
}

void Node::removeFromParent(bool cleanUp) {
  if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::removeAllChildren() {
  for (Node* child : std::vector(children_)) removeChild(child);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  for (Node* child : children_) {
    // Unnamed children have an empty name, so an empty search must not match them.
    if (!name.empty() && child->name_ == name) return child;
  }
  return nullptr;
}

void Node::setZOrder(int z) {
  if (std::exchange(z_, z) != z && parent_) parent_->drawOrderIsStale_ = true;
}

const std::vector<Node*>& Node::getChildrenInDrawOrder() const {
  if (std::exchange(drawOrderIsStale_, false)) {
    // The sort is not stable, so arrival_ settles equal z values. Removal keeps the order intact
    // and needs no new sort.
    std::ranges::sort(drawOrder_, {},
                      [](const Node* child) { return std::pair(child->z_, child->arrival_); });
  }
  return drawOrder_;
}

// The node counts as running from the start, so a child added during the walk enters as it is added,
// and the walk passes over it.
void Node::onEnter() {
  running_ = true;
  scheduler().refresh(*this);
  for (Node* child : std::vector(children_)) {
    // An earlier child's callback may have taken this node out of the running scene, or moved or
    // already entered this child.
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  running_ = false;
  scheduler().refresh(*this);
  for (Node* child : std::vector(children_)) {
    if (child->parent_ == this) child->leave();
  }
}

// Exits once, even if the node is removed from within its own exit.
void Node::leave() {
  // An override of onExit() may run code before the base clears running_, and leaving_ blocks a
  // second exit during that time.
  if (!running_ || std::exchange(leaving_, true)) return;
  onExit();
  leaving_ = false;
}

void Node::cleanUpTree() {
  stopAllActions();
  unscheduleAll();
  for (Node* child : children_) child->cleanUpTree();
}

void Node::scheduleUpdate() {
  // The wish outlasts an exit: refresh() combines it with running_, so updates resume when the
  // node enters again.
  wantsUpdate_ = true;
  scheduler().refresh(*this);
}

void Node::unscheduleUpdate() {
  wantsUpdate_ = false;
  scheduler().refresh(*this);
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
  addTimer(key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
  addTimer(key, interval, true, std::move(callback));
}

void Node::addTimer(std::string_view key, float seconds, bool repeats, std::function<void(float)> callback) {
  // The first timer under a key wins, and the new delay and callback are dropped.
  if (isScheduled(key)) return;
  timers_.push_back(
      std::make_shared<Timer>(Timer{this, std::string(key), seconds, repeats, std::move(callback)}));
  scheduler().add(timers_.back());
}

bool Node::isScheduled(std::string_view key) const {
  return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->key == key; });
}

// The key may be the timer's own string, as when the scheduler retires a one-shot; the scheduler's
// share keeps it alive through the erase.
void Node::unschedule(std::string_view key) {
  const auto timer = std::ranges::find(timers_, key, &Timer::key);
  if (timer == timers_.end()) return;
  (*timer)->owner = nullptr;
  timers_.erase(timer);
}

void Node::unscheduleAll() {
  for (const auto& timer : timers_) timer->owner = nullptr;
  timers_.clear();
  unscheduleUpdate();
}

void Node::runAction(std::unique_ptr<Action> action, int tag) {
  // The action must not be null. On a node that is not running it is started here but takes no
  // step until the node enters.
  action->start(*this);
  actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag}));
  scheduler().refresh(*this);
}

bool Node::isActionRunning(int tag) const {
  return std::ranges::any_of(actions_, [&](const auto& running) { return running->tag == tag; });
}

// The node keeps its place with the scheduler until its next step, since another action usually follows.
void Node::stopAllActions() {
  for (const auto& running : actions_) running->action->stop();
  actions_.clear();
}

void Node::stepActions(float dt) {
  // Actions added by a step are not in the copy and wait for the next call. Those stopped
  // meanwhile are skipped, as are the rest once the node stops running.
  for (const auto& running : std::vector(actions_)) {
    float time = dt;
    if (running_ && !running->action->isStopped() && running->action->step(*this, time))
      std::erase(actions_, running);
  }
  // Withdraws the node from the scheduler if no actions are left.
  scheduler().refresh(*this);
}

Node::ListenerHandle Node::addListener(InputListener listener) {
  return listeners_.emplace_back(std::make_shared<InputListener>(std::move(listener)));
}

void Node::removeListener(const ListenerHandle& listener) { std::erase(listeners_, listener); }

void Node::listen(InputListener listener) {
  stopListening();
  addListener(std::move(listener));
}

void Node::drawTree(platform::Renderer& renderer, const Transform& parentToScreen) const {
  if (!visible_) return;
  const Transform toScreen = parentToScreen * getTransform();
  const auto& children = getChildrenInDrawOrder();
  auto child = children.begin();
  // Children with z of -1, 0 and 2 are drawn as -1, the node itself, 0, 2. A hidden node has
  // already returned, taking its subtree with it.
  for (; child != children.end() && (*child)->z_ < 0; ++child) (*child)->drawTree(renderer, toScreen);
  draw(renderer, toScreen);
  for (; child != children.end(); ++child) (*child)->drawTree(renderer, toScreen);
}

Scene::Scene() { setContentSize(director().getWinSize()); }
