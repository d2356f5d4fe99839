/*
 * Runs a state machine from a scene's enter, update and exit. When the machine reaches
 * GoNextRegionState, goNext() schedules the change of scene.
 */
#include "scenes/driven_scene.h"

#include "platform/input.h"

void DrivenScene::goNext() {
  if (std::exchange(leaving, true)) return;
  // The timer moves the change out of the state's update, which is still running when it asks.
  scheduleOnce("updateForNext", 0.001f, [this] { updateForNext(); });
}

void DrivenScene::onEnter() {
  Scene::onEnter();
  Driver::enter();
  scheduleUpdate();
}

void DrivenScene::onExit() {
  // The listeners go first, so no key or touch reaches a machine that has been exited.
  removeListener(touchListener);
  removeListener(keyboardListener);
  Driver::exit();
  Scene::onExit();
}

void DrivenScene::update(float dt) { Driver::update(dt); }

void DrivenScene::listenForSpace(const std::function<void()>& handler) {
  keyboardListener = addListener({.onKeyPressed = [handler](KeyCode key) {
    if (key == KeyCode::kSpace) handler();
  }});
}

void DrivenScene::listenForTouch(const std::function<void()>& handler) {
  touchListener = addListener({.onTouchBegan = [handler](Vec2) { handler(); }});
}

void GoNextRegionState::update(float /*dt*/) {
  owner().goNext();
  onTransition();
}
