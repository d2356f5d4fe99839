#pragma once

#include <vector>

#include "scenes/driven_scene.h"

class Widget;

// The credits, and after them the hero taking his bows until the player leaves for the title.
class staffRollScene : public DrivenScene {
 public:
  static staffRollScene* create() { return makeNode<staffRollScene>(); }

  staffRollScene();

  void onEnter() override;
  void update(float dt) override;

 private:
  void addControls();
  Widget* addButton(std::string_view frame, Vec2 position);
  // Hidden, and centred so many of its own heights above the window's foot.
  Node* addHint(std::string_view frame, float heights);

  void setPaused(bool paused);
  void setSpeedUp(bool speedUp);
  void stop();
  void updateForNext() override;

  std::vector<Widget*> buttons_;
  Widget* pauseButton_ = nullptr;
  Widget* resumeButton_ = nullptr;
  Widget* stopButton_ = nullptr;
  Node* pauseInfo_ = nullptr;
  Node* speedUpInfo_ = nullptr;
  bool speedUp_ = false;
};
