/*
 * Provides the actions that a node plays over time. A step gets the tick's time in dt, tells
 * whether the action is over and leaves in dt what it did not use, so that the next action can
 * start within the same tick. Sequence and RepeatForever pass dt through the actions they own.
 * Since a step may run a callback that stops them, both check isStopped() before going on.
 */
#include "platform/actions.h"

#include <algorithm>

#include "platform/sprite.h"

namespace actions {
namespace {

class Animate : public Action {
 public:
  explicit Animate(std::shared_ptr<const FrameAnimation> animation) : animation_(std::move(animation)) {}

  void start(Node& target) override {
    // On a node that is not a sprite the animation still takes its time but shows nothing.
    sprite_ = dynamic_cast<Sprite*>(&target);
    elapsed_ = 0;
    show(0);
  }

  bool step(Node&, float& dt) override {
    elapsed_ += dt;
    const bool isOver = elapsed_ >= animation_->duration;
    // A duration of 0 counts as over at once, so it never gets to the division.
    show(isOver ? 1 : elapsed_ / animation_->duration);
    // With a duration of 1, 0.9 elapsed and a tick of 0.3, the time reaches 1.2 and 0.2 is left
    // over.
    if (isOver) dt = std::min(dt, elapsed_ - animation_->duration);
    return isOver;
  }

 private:
  void show(float progress) {
    const auto& frames = animation_->frames;
    if (!sprite_ || frames.empty()) return;
    // At progress 1 the product equals the number of frames, so it is held to the last one.
    sprite_->setSpriteFrame(
        frames[std::min(static_cast<size_t>(progress * frames.size()), frames.size() - 1)]);
  }

  std::shared_ptr<const FrameAnimation> animation_;
  Sprite* sprite_ = nullptr;
  float elapsed_ = 0;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::unique_ptr<Action> action) : action_(std::move(action)) {}

  void start(Node& target) override { action_->start(target); }

  // With a 0.1 second animation, a tick of 0.25 plays two whole rounds and 0.05 of a third.
  bool step(Node& target, float& dt) override {
    // A round that takes no time would never use the tick up.
    for (float before = dt; action_->step(target, dt) && !isStopped(); before = dt) {
      action_->start(target);
      if (dt >= before) break;
    }
    return false;
  }

  void stop() override {
    Action::stop();
    action_->stop();
  }

 private:
  std::unique_ptr<Action> action_;
};

class Sequence : public Action {
 public:
  Sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second)
      : first_(std::move(first)), second_(std::move(second)) {}

  void start(Node& target) override {
    firstIsOver_ = false;
    first_->start(target);
  }

  bool step(Node& target, float& dt) override {
    if (!firstIsOver_) {
      if (!first_->step(target, dt) || isStopped()) return false;
      firstIsOver_ = true;
      second_->start(target);
    }
    // Also reached in the tick that ended the first action, with the time it left.
    return second_->step(target, dt);
  }

  // Both parts are told, so a nested sequence or repeat sees the stop as well.
  void stop() override {
    Action::stop();
    first_->stop();
    second_->stop();
  }

 private:
  std::unique_ptr<Action> first_;
  std::unique_ptr<Action> second_;
  bool firstIsOver_ = false;
};

class Call : public Action {
 public:
  explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

  // Leaves dt alone, so a following action gets the full time.
  bool step(Node&, float&) override {
    if (callback_) callback_();
    return true;
  }

 private:
  std::function<void()> callback_;
};

class SetScale : public Action {
 public:
  explicit SetScale(Vec2 scale) : scale_(scale) {}

  void start(Node& target) override { target.setScale(scale_.x, scale_.y); }
  bool step(Node&, float&) override { return true; }

 private:
  Vec2 scale_;
};

}  // namespace

std::unique_ptr<Action> animate(std::shared_ptr<const FrameAnimation> animation) {
  return std::make_unique<Animate>(std::move(animation));
}

std::unique_ptr<Action> repeatForever(std::unique_ptr<Action> action) {
  return std::make_unique<RepeatForever>(std::move(action));
}

std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second) {
  return std::make_unique<Sequence>(std::move(first), std::move(second));
}

std::unique_ptr<Action> call(std::function<void()> callback) {
  return std::make_unique<Call>(std::move(callback));
}

std::unique_ptr<Action> setScale(float x, float y) { return std::make_unique<SetScale>(Vec2{x, y}); }

}  // namespace actions
