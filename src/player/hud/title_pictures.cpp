/*
 * Draws the title's scenery and logo. `create` first makes the background node and then has
 * `setupBackground` add, scale and line up its pictures. The drift is scheduled only when all
 * three pictures exist, which is why `update` uses the skies without a check, while the opacity
 * methods have to allow for missing ones.
 */
#include "player/hud/title_pictures.h"

#include <algorithm>

#include "platform/director.h"
#include "platform/sprite.h"
#include "player/hud/readouts.h"
#include "tables/setting.h"

namespace zald::UI {
namespace {

constexpr float kDriftSpeed = 5;

Sprite* addCentered(Node& parent, const std::string& path, int z) {
  Sprite* sprite = Sprite::createFromFile(path);
  if (!sprite) return nullptr;
  sprite->getTexture().setFilter(platform::Texture::Filter::kNearest);
  sprite->setPosition(director().getWinSize().center());
  parent.addChild(sprite, z);
  return sprite;
}

}  // namespace

BackgroundObject01* BackgroundObject01::create() {
  auto* background = makeNode<BackgroundObject01>();
  background->setupBackground();
  return background;
}

BackgroundObject01::BackgroundObject01() : ColorLayer(kSkyColor) {}

void BackgroundObject01::setupBackground() {
  enum Depth { kSkyDepth = 1, kLandscapeDepth };

  landscape_ = addCentered(*this, "textures/title.png", kLandscapeDepth);
  for (Sprite*& sky : skies_) sky = addCentered(*this, "textures/title_bg.png", kSkyDepth);
  if (!landscape_ || !skies_[0] || !skies_[1]) return;

  // Fits the landscape to the window's height: 640 over 320 gives 2. The skies share the factor,
  // and the floor of 1 avoids dividing by zero.
  const float scale = director().getWinSize().height / std::max(landscape_->getContentSize().height, 1.f);
  for (Node* picture : getChildren()) picture->setScale(scale);
  // Comes after the scaling, since the distance is the scaled width.
  skies_[1]->setPositionX(skies_[0]->getPositionX() + skies_[0]->getScaledSize().width);
  scheduleUpdate();
}

// The two skies leapfrog: the one that has left the screen goes behind the other.
void BackgroundObject01::update(float dt) {
  const float width = skies_[0]->getScaledSize().width;
  const float leftLimit = -width / 2;
  const float a = skies_[0]->getPositionX() - kDriftSpeed * dt;
  const float b = skies_[1]->getPositionX() - kDriftSpeed * dt;
  // Both use the positions after this step, so no gap opens. At width 400, a sky at -196 and one
  // at 204 move by 5 to -201 and 199; the first has passed -200 and goes to 199 + 400 = 599.
  skies_[0]->setPositionX(a > leftLimit ? a : b + width);
  skies_[1]->setPositionX(b > leftLimit ? b : a + width);
}

void BackgroundObject01::setOpacity(std::uint8_t opacity) {
  for (Sprite* picture : {landscape_, skies_[0], skies_[1]}) {
    if (picture) picture->setOpacity(opacity);
  }
}

std::uint8_t BackgroundObject01::getOpacity() const {
  // Without a landscape the layer's own opacity is reported.
  return landscape_ ? landscape_->getOpacity() : ColorLayer::getOpacity();
}

TitleObject::TitleObject(float scale)
    : logo_(addPicture(*this, common::Setting::getTitleImagePath(), {.scale = scale})) {}

void TitleObject::setOpacity(std::uint8_t opacity) {
  Node::setOpacity(opacity);
  // The picture is a child with its own opacity, so it is set explicitly.
  if (logo_) logo_->setOpacity(opacity);
}

}  // namespace zald::UI
