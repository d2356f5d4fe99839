#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/ref.h"

class Action;
struct InputListener;
namespace platform {
class Renderer;
class Scheduler;
}  // namespace platform

// An element of the scene tree. The tree may be changed from any callback, also while it is walked.
class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  Node();
  ~Node() override;

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Placement. The anchor, a share of the content size, is the spot that lies at the position and
  // about which the node scales and turns. Children are placed from the content's bottom left.
  virtual Vec2 getPosition() const { return position_; }
  virtual void setPosition(Vec2 position) { position_ = position; }
  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }
  void setPositionX(float x) { setPosition({x, getPositionY()}); }
  void setPositionY(float y) { setPosition({getPositionX(), y}); }
  float getScaleX() const { return scale_.x; }
  float getScaleY() const { return scale_.y; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  float getRotation() const { return rotation_; }
  void setRotation(float clockwiseDegrees) { rotation_ = clockwiseDegrees; }
  Vec2 getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
  virtual Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }
  Size getScaledSize() const;

  virtual Transform getTransform() const;
  Transform getWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 local) const { return getWorldTransform().apply(local); }
  Vec2 convertToNodeSpace(Vec2 world) const { return getWorldTransform().inverse().apply(world); }

  // Looks. Hiding a node hides its children; colour and opacity are its own.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  Color getColor() const { return color_; }
  void setColor(Color color) { color_ = color; }
  virtual std::uint8_t getOpacity() const { return opacity_; }
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

  // The tree. A null child is skipped, so a creator's result can be passed straight in.
  Node* getParent() const { return parent_; }
  void addChild(Node* child);
  void addChild(Node* child, int z);
  // Cleaning up cancels the actions and timers of the whole subtree.
  void removeChild(Node* child, bool cleanUp = true);
  void removeFromParent(bool cleanUp = true);
  void removeAllChildren();
  // In the order added. Walk a copy if the loop may add or remove children.
  const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  // Higher is in front, ties keep the order added, and below 0 is behind the parent.
  int getZOrder() const { return z_; }
  void setZOrder(int z);
  const std::vector<Node*>& getChildrenInDrawOrder() const;

  // A node runs while it is part of the running scene. Overrides call the base, which walks the children.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();

  // Per-frame updates, timers and actions all wait while the node is not running.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}

  // Timers never fire in the tick that schedules them. Scheduling a key again changes nothing.
  void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
  // The callback is given the time since it last ran; an interval of 0 is every tick.
  void schedule(std::string_view key, float interval, std::function<void(float)> callback);
  bool isScheduled(std::string_view key) const;
  void unschedule(std::string_view key);
  // Every timer and the per-frame update.
  void unscheduleAll();

  void runAction(std::unique_ptr<Action> action, int tag = kNoTag);
  bool isActionRunning(int tag) const;
  void stopAllActions();

  // The node hears keys, the pad and free touches whenever it is running, hidden or not. Its listeners
  // hear each event in the order they were added.
  using ListenerHandle = std::shared_ptr<const InputListener>;
  ListenerHandle addListener(InputListener listener);
  void removeListener(const ListenerHandle& listener);
  // Makes this the node's only listener.
  void listen(InputListener listener);
  void stopListening() { listeners_.clear(); }
  const std::vector<ListenerHandle>& getListeners() const { return listeners_; }

  void drawTree(platform::Renderer& renderer, const Transform& parentToScreen) const;

 protected:
  virtual void draw(platform::Renderer& /*renderer*/, const Transform& /*toScreen*/) const {}

 private:
  friend class platform::Scheduler;
  struct Timer;
  struct RunningAction;

  void addTimer(std::string_view key, float seconds, bool repeats, std::function<void(float)> callback);
  void stepActions(float dt);
  void leave();
  void cleanUpTree();

  int tag_ = kNoTag;
  std::string name_;
  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 anchor_;
  Size contentSize_;
  Color color_;
  std::uint8_t opacity_ = 255;
  bool visible_ = true;
  bool running_ = false;
  bool leaving_ = false;
  bool wantsUpdate_ = false;

  Node* parent_ = nullptr;
  int z_ = 0;
  std::uint64_t arrival_ = 0;
  std::uint64_t nextArrival_ = 0;
  std::vector<RefPtr<Node>> children_;
  mutable std::vector<Node*> drawOrder_;
  mutable bool drawOrderIsStale_ = false;

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::vector<ListenerHandle> listeners_;
  int updateSlot_ = -1;
  int actionSlot_ = -1;
  std::uint64_t lastUpdateTick_ = 0;
};

// The root of a tree that the director can run. Its content size is the window's.
class Scene : public Node {
 public:
  Scene();
};
