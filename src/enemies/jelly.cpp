/*
 * Moves a view's scale in small steps, one per update, towards marks set at fixed distances from
 * base_. start() records that base and must come first, since view_ is null until then; a wobble
 * is a chain of narrow() and widen() calls.
 */
#include "enemies/jelly.h"

#include <algorithm>

#include "framework/animation_controller.h"

namespace AI {
namespace {

constexpr Vec2 kSwell{0.18f, 0.2f};
constexpr Vec2 kSwellsPerSecond{2, 5};
constexpr Vec2 kWobble{0.12f, 0.135f};
constexpr float kWobblesPerSecond = 20;
constexpr int kWobbles = 4;
// Each motion ends once the width has passed its mark.
constexpr float kOvershoot = 0.01f;
constexpr float kRestOvershoot = 0.001f;

}  // namespace

void Jelly::start(zald::animationController& view) {
  view_ = &view;
  base_ = {shape().x, std::abs(shape().y)};
}

FSM::Steps Jelly::swell() { return widen(kSwell, kSwellsPerSecond); }

FSM::Steps Jelly::wobble() {
  for (int i = 0; i < kWobbles; ++i) {
    co_await narrow(kWobble, kOvershoot);
    co_await widen(kWobble, Vec2{kWobblesPerSecond, kWobblesPerSecond});
  }
  co_await narrow(Vec2{}, kRestOvershoot);
}

FSM::Steps Jelly::widen(Vec2 amount, Vec2 amountsPerSecond) {
  for (;;) {
    const float dt = co_await FSM::nextUpdate();
    if (shape().x > base_.x + amount.x) co_return;
    // The width may go slightly past its mark, because clamped at the mark itself it would never
    // pass the strict test above and the loop would not end.
    setShape({std::min(shape().x + amountsPerSecond.x * amount.x * dt, base_.x + amount.x + kOvershoot),
              std::max(shape().y - amountsPerSecond.y * amount.y * dt, base_.y - amount.y)});
  }
}

FSM::Steps Jelly::narrow(Vec2 amount, float overshoot) {
  for (;;) {
    const float dt = co_await FSM::nextUpdate();
    if (shape().x < base_.x - amount.x) co_return;
    // The pace comes from kWobble, as `amount` is zero on the way back to rest and would give no
    // movement. In 0.01 s the width loses 0.12 * 20 * 0.01 = 0.024.
    const Vec2 step = kWobble * (kWobblesPerSecond * dt);
    setShape({std::max(shape().x - step.x, base_.x - amount.x - overshoot),
              std::min(shape().y + step.y, base_.y + amount.y)});
  }
}

Vec2 Jelly::shape() const { return {std::abs(view_->getViewScaleX()), view_->getViewScaleY()}; }

void Jelly::setShape(Vec2 shape) {
  view_->setViewScaleX(view_->getViewScaleX() > 0 ? shape.x : -shape.x);
  view_->setViewScaleY(shape.y);
}

}  // namespace AI
