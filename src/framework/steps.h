#pragma once

#include <coroutine>
#include <functional>

#include "framework/ani.h"
#include "framework/fsm.h"

namespace zald {
class animationController;
}

namespace FSM {

// A sequence that takes many updates, written as a coroutine:
//
//   Steps steps() override {
//     co_await animation(owner(), ani::kAttackReady);
//     for (int shot = 0; shot < 3; ++shot) {
//       co_await moreThan(0.2f);
//       fire();
//     }
//   }
//
// One Steps can await another. Parameters outlive the call, so take them by value. GCC 12 mishandles
// brace lists, and lambdas that own something, inside a co_await expression: name those first.
class [[nodiscard]] Steps {
 public:
  struct promise_type {
    Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::function<bool(float)> isWaitOver;
    float dt = 0;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Steps() = default;
  Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Steps& operator=(Steps other) noexcept;
  ~Steps();

  // Runs up to the next wait, if the present one is over. True once there is nothing left to run.
  bool advance(float dt);
  bool isDone() const { return !handle_ || handle_.done(); }

  bool await_ready() const { return false; }
  bool await_suspend(Handle caller);
  void await_resume() const {}

 private:
  explicit Steps(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Is asked once in each later update, and the steps go on in the update in which it is over. Awaiting it
// gives that update's frame time.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool(float)> isOver) : isOver_(std::move(isOver)) {}

  // Is asked in the present update as well. For a clock that starts as an animation ends, which happened
  // before this update: `co_await moreThan(1).fromThisUpdate()`.
  Wait fromThisUpdate() &&;

  bool await_ready() const { return false; }
  bool await_suspend(Steps::Handle caller);
  float await_resume() const { return caller_.promise().dt; }

 private:
  std::function<bool(float)> isOver_;
  Steps::Handle caller_;
  bool countsThisUpdate_ = false;
};

Wait nextUpdate();
Wait moreThan(float seconds);
Wait atLeast(float seconds);
Wait until(std::function<bool()> condition);
// Plays the animation once. It is also over when something else stops it, or when the node lacks it.
Wait animation(zald::animationController& player, zald::ani::eIdx id);

// A package that runs its steps from the top on each stay, before its child, and then takes a normal
// transition, if it has one. Leaving drops the steps wherever they are.
template <class Base = Package>
class Stepped : public Base {
 public:
  using Base::Base;

  void onEnter() override {
    ++stay_;
    exit_ = 0;
    steps_ = std::make_shared<Steps>(steps());
    if (startsOnEnter()) std::shared_ptr(steps_)->advance(0);
    Base::onEnter();
  }

  void update(float dt) override {
    // The copy keeps the steps alive should they make this state exit.
    if (const std::shared_ptr<Steps> running = steps_) {
      const unsigned stay = stay_;
      const bool isDone = running->advance(dt);
      if (stay != stay_) return;
      if (isDone) steps_ = nullptr;
      if (isDone && this->hasNormalTransition(exit_)) return this->onTransition(exit_);
    }
    Base::update(dt);
  }

  void onExit() override {
    ++stay_;
    steps_ = nullptr;
    Base::onExit();
  }

 protected:
  virtual Steps steps() = 0;
  // Whether the first stretch runs on entering, so that a wait after it counts the first update too.
  virtual bool startsOnEnter() const { return false; }
  // The transition to take at the end, in place of the first.
  void leaveBy(unsigned transition) { exit_ = transition; }

 private:
  std::shared_ptr<Steps> steps_;
  unsigned stay_ = 0;
  unsigned exit_ = 0;
};

}  // namespace FSM
