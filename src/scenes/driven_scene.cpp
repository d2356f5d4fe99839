#include "scenes/driven_scene.h"

#include "platform/input.h"

namespace {

auto whenSpace(const std::function<void()>& handler) {
  return [handler](KeyCode key) {
    if (key == KeyCode::kSpace) handler();
  };
}

}  // namespace

void DrivenScene::goNext() {
  if (std::exchange(leaving_, true)) return;
  scheduleOnce("updateForNext", 0.001f, [this] { updateForNext(); });
}

void DrivenScene::onEnter() {
  Scene::onEnter();
  Driver::enter();
  scheduleUpdate();
}

void DrivenScene::onExit() {
  Driver::exit();
  Scene::onExit();
}

void DrivenScene::update(float dt) { Driver::update(dt); }

void DrivenScene::onSpace(const std::function<void()>& handler) {
  listen({.onKeyPressed = whenSpace(handler)});
}

void DrivenScene::onSpaceOrTouch(const std::function<void()>& handler) {
  listen({.onKeyPressed = whenSpace(handler), .onTouchBegan = [handler](Vec2) { handler(); }});
}

void GoNextRegionState::update(float /*dt*/) {
  owner().goNext();
  onTransition();
}
