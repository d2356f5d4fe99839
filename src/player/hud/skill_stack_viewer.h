#pragma once

#include <array>

#include "platform/node.h"

class Sprite;

namespace zald::UI {

// One gauge, which fills from the bottom and lights up when it is full.
class SkillStackPiece : public Node {
 public:
  static SkillStackPiece* create() { return makeNode<SkillStackPiece>(); }
  SkillStackPiece();

  void updatePointView(float fill);

 private:
  Sprite* filling_;
  Sprite* full_;
  Rect fillingRect_;
};

// The skill shots that the weapon has ready, and how far the next one has come.
class SkillStackViewer : public Node {
 public:
  static SkillStackViewer* create() { return makeNode<SkillStackViewer>(); }
  SkillStackViewer();

  void updateMaxSkillStack(int max);
  void updateCurrentSkillStack(int current);
  void updateSkillPoint(int perStack, int points);

 private:
  static constexpr int kGaugeCount = 3;

  std::array<SkillStackPiece*, kGaugeCount> gauges_{};
  int current_ = 0;
};

}  // namespace zald::UI
