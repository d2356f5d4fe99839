#pragma once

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
  using TouchHandler = void (staffRollScene::*)(const Touch&);

  void addControls();
  Widget* addButton(std::string_view frame, Vec2 position, int tag, TouchHandler handler);
  // Hidden, and centred so many of its own heights above the window's foot.
  Node* addHint(std::string_view frame, float heights);
  Widget* button(int tag) const;

  void onTouchEvent_forPause(const Touch& touch);
  void onTouchEvent_forResume(const Touch& touch);
  // Held: the credits run four times as fast.
  void onTouchEvent_forPlay2X(const Touch& touch);
  void onTouchEvent_forStop(const Touch& touch);

  void releaseTouchCallback();
  void updateForNext() override;

  // The four buttons and the two hints.
  Node* buttonLayer = nullptr;
  Node* pauseInfo = nullptr;
  Node* speedUpInfo = nullptr;
  bool speedUp = false;
};
