/*
 * Drives coroutines from the frame update. A wait stores a predicate in the promise of the steps
 * that await it; advance asks that predicate and resumes the coroutine once it says yes. Awaited
 * steps use the same slot, with their own advance as the predicate.
 */
#include "framework/steps.h"

#include "framework/animation_controller.h"

namespace FSM {

// The parameter leaves with the old handle and destroys that coroutine.
Steps& Steps::operator=(Steps other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

Steps::~Steps() {
  if (handle_) handle_.destroy();
}

bool Steps::advance(float dt) {
  if (isDone()) return true;
  promise_type& promise = handle_.promise();
  if (promise.isWaitOver && !promise.isWaitOver(dt)) return false;
  // Cleared before resuming, since the coroutine may store its next wait while it runs.
  promise.isWaitOver = nullptr;
  promise.dt = dt;
  handle_.resume();
  return handle_.done();
}

// Awaited steps start at once, and their caller goes on in the update in which they end.
bool Steps::await_suspend(Handle caller) {
  if (advance(caller.promise().dt)) return false;
  caller.promise().isWaitOver = [this](float dt) { return advance(dt); };
  return true;
}

Wait Wait::fromThisUpdate() && {
  countsThisUpdate_ = true;
  return std::move(*this);
}

bool Wait::await_suspend(Steps::Handle caller) {
  caller_ = caller;
  if (countsThisUpdate_ && isOver_(caller.promise().dt)) return false;
  caller.promise().isWaitOver = std::move(isOver_);
  return true;
}

Wait nextUpdate() {
  return Wait([](float) { return true; });
}

// With frames of 0.1, moreThan(0.2f) ends in the third update it is asked, atLeast(0.2f) in the
// second.
Wait moreThan(float seconds) {
  return Wait([seconds, clock = 0.f](float dt) mutable { return (clock += dt) > seconds; });
}

Wait atLeast(float seconds) {
  return Wait([seconds, clock = 0.f](float dt) mutable { return (clock += dt) >= seconds; });
}

Wait until(std::function<bool()> condition) {
  return Wait([condition = std::move(condition)](float) { return condition(); });
}

Wait animation(zald::animationController& player, zald::ani::eIdx id) {
  player.runAniOnce(id);
  return until([&player, id] { return !player.isRunAni(id); });
}

}  // namespace FSM
