#include "scenes/menu_scene.h"

#include "framework/sound.h"
#include "platform/director.h"

namespace {

constexpr char kLeaveTimer[] = "leave";

}  // namespace

void MenuScene::leave(float delay, SceneMaker makeNext) {
  if (std::exchange(locked_, true)) return;
  unscheduleAll();
  startLeaving(delay, std::move(makeNext));
}

std::function<void()> MenuScene::leaveOnPress(SceneMaker makeNext) {
  return [this, makeNext = std::move(makeNext)] {
    if (locked_) return;
    playFX(Sound::fx_Click_03);
    leave(kMenuDelay, makeNext);
  };
}

void MenuScene::startLeaving(float delay, SceneMaker makeNext) {
  schedule(kLeaveTimer, 0, [this, delay, makeNext = std::move(makeNext), elapsed = 0.f](float dt) mutable {
    elapsed += dt;
    if (elapsed <= delay) return;
    cancelLeaving();
    director().replaceScene(makeNext());
  });
}

void MenuScene::cancelLeaving() { unschedule(kLeaveTimer); }
