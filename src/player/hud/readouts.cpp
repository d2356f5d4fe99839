/*
 * Makes the pictures and figures of the interface and keeps their display up to date. The two
 * `add` functions create a piece, place it and hand it to its parent, or return null and add
 * nothing. `Readout` and `HeartStrip` hold such a piece by bare pointer and do nothing when it is
 * null, so callers need not check.
 */
#include "player/hud/readouts.h"

#include <algorithm>

#include "framework/fonts.h"
#include "framework/utilities.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"

namespace zald::UI {
namespace {

constexpr char kSheet[] = "textures/ui0001.plist";

void place(Node& node, Node& parent, const Placement& placement) {
  node.setPosition(placement.position);
  node.setAnchorPoint(placement.anchor);
  node.setScale(placement.scale);
  parent.addChild(&node, placement.z);
}

}  // namespace

Sprite* addPicture(Node& parent, std::string_view frameName, const Placement& placement) {
  // The frame is looked up by name, so its sheet has to be loaded first.
  spriteCache().addSheet(kSheet);
  Sprite* sprite = Sprite::createFromFrame(frameName);
  if (!sprite) return nullptr;
  sprite->getTexture().setFilter(platform::Texture::Filter::kNearest);
  place(*sprite, parent, placement);
  return sprite;
}

Label* addFigures(Node& parent, std::string text, const Placement& placement) {
  Label* label = Label::create(Fonts::kCounter, std::move(text));
  if (!label) return nullptr;
  label->setPixelSharp();
  place(*label, parent, placement);
  return label;
}

void Readout::show(int number) const {
  if (label) label->setString(std::to_string(number));
}

// `compared` need not be the number in the text. With a reference of 1, a value of 3 takes the
// high colour, 1 the equal one and 0 the low one.
void Readout::show(std::string text, int compared) const {
  using common::Constant;
  if (!label) return;
  label->setString(std::move(text));
  label->setColor(compared > reference   ? Constant::getStatColor_High()
                  : compared < reference ? Constant::getStatColor_Low()
                                         : Constant::getStatColor_Equal());
}

HeartStrip::HeartStrip(Sprite* sprite) : sprite_(sprite) {
  // Kept because `show` overwrites the sprite's own rectangle.
  if (sprite) fullRect_ = sprite->getTextureRect();
}

void HeartStrip::show(int halfHearts) const {
  constexpr int kHeartPitch = 30;
  constexpr int kHalfHeartWidth = 14;
  constexpr float kHeight = 24;
  if (!sprite_) return;

  // Beyond its picture the strip would show its neighbours on the sheet.
  const int wanted = halfHearts / 2 * kHeartPitch + halfHearts % 2 * kHalfHeartWidth;
  const float width = std::clamp(static_cast<float>(wanted), 0.f, fullRect_.size.width);
  // Cut from the right end of the picture: 7 half hearts make 3 * 30 + 14 = 104 wide, starting 104
  // left of the right edge. A count below zero gives width 0.
  sprite_->setTextureRect({{fullRect_.maxX() - width, fullRect_.origin.y}, {width, kHeight}});
}

}  // namespace zald::UI
