/*
 * Puts a stop button on the screen that, once pressed, hides itself and asks the running region to
 * exit.
 */
#include "player/hud/ending_ui.h"

#include "framework/sound.h"
#include "level/region.h"
#include "platform/widget.h"

endingUI::endingUI() : button_(Widget::createWithPicture("pauseAndResumeButton_03.png", {45.6f, 45.6f})) {
  constexpr int kStopButtonTag = 99997;
  constexpr int kDepth = 100;

  button_->setTag(kStopButtonTag);
  button_->setPosition({30, 30});
  button_->setPressHandler([this] { onTouchEvent_forStop(); });
  addChild(button_, kDepth);
}

void endingUI::releaseTouchCallback() { button_->setTouchHandler(nullptr); }

void endingUI::onExit() {
  releaseTouchCallback();
  Node::onExit();
}

void endingUI::onTouchEvent_forStop() {
  button_->setVisible(false);
  releaseTouchCallback();
  Region* region = Region::running();
  // Without a running region the button is already hidden, but nothing is sent.
  if (!region) return;
  playFX(Sound::fx_Click_03);
  // Cleared before the message goes out, so its receiver finds the physics already off.
  region->physicsRunning = false;
  region->send(Message::EXIT_REGION);
}
