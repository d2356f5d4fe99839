/*
 * Leaves a menu once, after a delay. The first leave() locks the scene, and a timer then adds up
 * frame times until it can make the next scene.
 */
#include "scenes/menu_scene.h"

#include "framework/sound.h"
#include "platform/director.h"

namespace {

constexpr char kLeaveTimer[] = "leave";

}  // namespace

void MenuScene::leave(float delay, SceneMaker makeNext) {
  if (std::exchange(locked, true)) return;
  // Must come before startLeaving(), or it would stop the leave timer too.
  unscheduleAll();
  startLeaving(delay, std::move(makeNext));
}

void MenuScene::leaveWithClick(SceneMaker makeNext) {
  // Checked here as well, so that a locked menu makes no click.
  if (locked) return;
  playFX(Sound::fx_Click_03);
  leave(kMenuDelay, std::move(makeNext));
}

void MenuScene::startLeaving(float delay, SceneMaker makeNext) {
  elapsed = 0;
  schedule(kLeaveTimer, 0, [this, delay, makeNext = std::move(makeNext)](float dt) {
    elapsed += dt;
    if (elapsed <= delay) return;
    unschedule(kLeaveTimer);
    director().replaceScene(makeNext());
  });
}

void MenuScene::cancelLeaving() {
  elapsed = 0;
  unschedule(kLeaveTimer);
}
