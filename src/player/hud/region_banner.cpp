#include "player/hud/region_banner.h"

#include <algorithm>

#include "framework/effect.h"
#include "platform/director.h"
#include "platform/label.h"

namespace zald::UI {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr float kSignFadeSeconds = 0.5f;
constexpr float kNumberFadeSeconds = 2;
constexpr float kFadeOutSeconds = 1;

Label* makeNumber(int number) {
  Label* label = Label::create("fonts/DorureVir-Regular.fnt", std::to_string(number));
  if (!label) return nullptr;
  label->setPixelSharp();
  label->setScale(3);
  return label;
}

}  // namespace

void RegionBanner::start(int number) {
  number_ = number;
  scheduleUpdate();
}

void RegionBanner::update(float dt) {
  switch (step_) {
    case Step::kAddDoorway: return add(kDoorway, Effect::create({}, EffectId::kBannerDoorway));
    case Step::kFadeInDoorway: return setPieceOpacity(kDoorway, fade(dt, kSignFadeSeconds));
    case Step::kAddArrow: return add(kArrow, Effect::create({}, EffectId::kBannerArrow));
    case Step::kFadeInArrow: return setPieceOpacity(kArrow, fade(dt, kSignFadeSeconds));
    case Step::kAddNumber: return add(kNumber, makeNumber(number_));
    case Step::kFadeInNumber: return setPieceOpacity(kNumber, fade(dt, kNumberFadeSeconds));
    case Step::kFadeOut: {
      const std::uint8_t opacity = kOpaque - fade(dt, kFadeOutSeconds);
      for (const Piece piece : {kDoorway, kArrow, kNumber}) setPieceOpacity(piece, opacity);
      return;
    }
    case Step::kRemove: return removePieces();
    case Step::kDone: return unscheduleUpdate();
  }
}

void RegionBanner::add(Piece piece, Node* node) {
  constexpr float kPitch = 50;
  nextStep();
  if (!node) return;
  node->setPosition(director().getVisibleSize().center() + Vec2{kPitch * (piece - kArrow), 0});
  node->setOpacity(0);
  addChild(node);
  pieces_[piece] = node;
}

std::uint8_t RegionBanner::fade(float dt, float seconds) {
  clock_ += dt;
  const auto progress = static_cast<std::uint8_t>(std::min(clock_ / seconds, 1.f) * kOpaque);
  if (progress == kOpaque) nextStep();
  return progress;
}

void RegionBanner::setPieceOpacity(Piece piece, std::uint8_t opacity) {
  if (pieces_[piece]) pieces_[piece]->setOpacity(opacity);
}

void RegionBanner::removePieces() {
  for (const Piece sign : {kDoorway, kArrow}) {
    if (pieces_[sign]) static_cast<Effect*>(pieces_[sign])->dead();
  }
  if (pieces_[kNumber]) pieces_[kNumber]->removeFromParent();
  pieces_ = {};
  nextStep();
}

void RegionBanner::nextStep() {
  step_ = static_cast<Step>(static_cast<int>(step_) + 1);
  clock_ = 0;
}

}  // namespace zald::UI
