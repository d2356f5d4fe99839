/*
 * Keeps the one live Director behind a global pointer and runs a scene through it. A tick delivers
 * input, runs the scheduler, frees autoreleased objects and only then swaps scenes, so a handler
 * that calls replaceScene() does not destroy the scene it runs in.
 */
#include "platform/director.h"

#include <algorithm>
#include <cassert>

#include "platform/host.h"
#include "platform/input_queue.h"
#include "platform/scheduler.h"
#include "platform/sprite_cache.h"

namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
  assert(current);
  return *current;
}

const platform::Host& platform::host() { return director().getHost(); }

SpriteCache& spriteCache() { return director().getSpriteCache(); }

void autorelease(Ref* object) { director().autoreleased_.emplace_back(object); }

Director::Director(const platform::Host& host)
    : host_(host),
      scheduler_(std::make_unique<platform::Scheduler>()),
      input_(std::make_unique<platform::InputQueue>(*this)),
      spriteCache_(std::make_unique<SpriteCache>()) {
  assert(!current);
  current = this;
}

Director::~Director() {
  end();
  // The pointer is cleared after this, so destructors that run here can still call director().
  scheduler_.reset();
  current = nullptr;
}

void Director::tick(float dt) {
  scheduler_->beginTick();
  input_->deliver();
  if (!paused_) scheduler_->run(scene_, dt);
  releaseAutoreleased();

  if (!nextScene_) return;
  dropRunningScene();
  // Cleared before onEnter(), so the new scene may ask for its own replacement there; that swap
  // waits for the next tick.
  scene_ = std::exchange(nextScene_, nullptr);
  scene_->onEnter();
}

void Director::draw(platform::Renderer& renderer) const {
  if (scene_) scene_->drawTree(renderer, {});
}

void Director::replaceScene(Scene* scene) {
  if (scene) nextScene_ = scene;
}

void Director::end() {
  dropRunningScene();
  nextScene_ = nullptr;
  releaseAutoreleased();
}

// The list is moved out before it is cleared, because a destructor may autorelease more; the loop
// ends when none is added.
void Director::releaseAutoreleased() {
  while (!autoreleased_.empty()) std::exchange(autoreleased_, {}).clear();
}

void Director::dropRunningScene() {
  if (scene_) scene_->onExit();
  input_->forgetTouches();
  releaseAutoreleased();
  scene_ = nullptr;
}

Size Director::getFrameSize() const { return host_.display.getFrameSize(); }

Rect Director::getVisibleRect() const {
  const Size frame = getFrameSize();
  // A design that has the frame's shape, rounding aside, is visible whole.
  const float excess = designSize_.width * frame.height / (designSize_.height * frame.width);
  if (!std::isfinite(excess) || std::abs(excess - 1) < 1e-5f) return {{}, designSize_};

  // An excess above 1 cuts the sides, one below 1 the top and bottom. A design of 800x600 in a
  // 1600x900 frame has 0.75, so 800x450 is visible, from (0, 75).
  const Size visible{designSize_.width / std::max(excess, 1.f), designSize_.height * std::min(excess, 1.f)};
  return {designSize_.center() - visible.center(), visible};
}
