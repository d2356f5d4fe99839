#pragma once

#include <vector>

#include "platform/input.h"
#include "scenes/driven_scene.h"

class Widget;

// The credits, and after them the hero taking his bows until the player leaves for the title.
class staffRollScene : public DrivenScene {
 public:
  static staffRollScene* create() { return makeNode<staffRollScene>(); }

  staffRollScene();

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  void addControls();
  Widget* addButton(std::string_view frame, Vec2 position);
  // Hidden, and centred so many of its own heights above the window's foot.
  Node* addHint(std::string_view frame, float heights);

  void onTouchEvent_forPause() { setPaused(true); }
  void onTouchEvent_forResume() { setPaused(false); }
  void onTouchEvent_forPlay2X(const Touch& touch);
  void onTouchEvent_forStop();

  void setPaused(bool paused);
  void releaseTouchCallback();
  void updateForNext() override;

  // The four buttons and the two hints.
  Node* buttonLayer = nullptr;
  std::vector<Widget*> buttons_;
  Widget* pauseButton_ = nullptr;
  Widget* resumeButton_ = nullptr;
  Widget* stopButton_ = nullptr;
  Node* pauseInfo = nullptr;
  Node* speedUpInfo = nullptr;
  bool speedUp = false;
};
