/*
 * Shows the charge of a weapon's skill as a row of up to three gauges. The viewer decides which
 * gauges are visible, full or empty, and each gauge draws its own level. `current_` names the
 * gauge that is filling, so the stack has to be set before the points.
 */
#include "player/hud/skill_stack_viewer.h"

#include "platform/sprite.h"
#include "player/hud/readouts.h"

namespace zald::UI {

SkillStackPiece::SkillStackPiece() {
  constexpr Vec2 kGaugeOffset{0, 3};
  addPicture(*this, "skillStackIndicator_01.png", {{}, Anchor::kBottomLeft, 0});
  filling_ = addPicture(*this, "skillStackIndicator_03.png", {kGaugeOffset, Anchor::kBottomLeft, 1});
  full_ = addPicture(*this, "skillStackIndicator_02.png", {kGaugeOffset, Anchor::kBottomLeft, 2});
  if (filling_) fillingRect_ = filling_->getTextureRect();
}

void SkillStackPiece::updatePointView(float fill) {
  if (!filling_ || !full_) return;
  const bool isFull = fill >= 1;
  full_->setVisible(isFull);
  filling_->setVisible(!isFull);
  if (isFull) return;

  // A texture's y points down.
  Rect lowerPart = fillingRect_;
  // Fill 0.25 of a picture 20 high moves the top down by 15 and leaves the lowest 5.
  lowerPart.origin.y += fillingRect_.size.height * (1 - fill);
  lowerPart.size.height *= fill;
  filling_->setTextureRect(lowerPart);
}

SkillStackViewer::SkillStackViewer() {
  constexpr float kPitch = 14;
  for (int i = 0; i < kGaugeCount; ++i) {
    gauges_[i] = SkillStackPiece::create();
    gauges_[i]->setPositionX(kPitch * i);
    gauges_[i]->setVisible(false);
    addChild(gauges_[i]);
  }
}

void SkillStackViewer::updateMaxSkillStack(int max) {
  for (int i = 0; i < kGaugeCount; ++i) gauges_[i]->setVisible(i < max);
}

void SkillStackViewer::updateCurrentSkillStack(int current) {
  current_ = current;
  // This also empties the gauge in progress, so the points have to be shown again afterwards.
  for (int i = 0; i < kGaugeCount; ++i) gauges_[i]->updatePointView(i < current ? 1 : 0);
}

void SkillStackViewer::updateSkillPoint(int perStack, int points) {
  // With three stacks ready, no gauge is left to fill.
  if (current_ < 0 || current_ >= kGaugeCount) return;
  // A cost of 0 counts as full, which also avoids dividing by zero.
  gauges_[current_]->updatePointView(perStack == 0 ? 1 : static_cast<float>(points) / perStack);
}

}  // namespace zald::UI
