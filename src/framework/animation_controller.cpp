/*
 * Builds one sprite under an owner node and plays frame animations on it. load turns a description
 * into the sprite and a map of prepared animations, and reset does the same again for a new
 * description. The run methods all go through play, which looks up the id, wraps the frames in an
 * action and runs it under that id, so isRunAni can later ask the sprite for it. The setters test
 * for the view first, so they may be called before load has succeeded.
 */
#include "framework/animation_controller.h"

#include <algorithm>

#include "framework/animation_info.h"
#include "platform/actions.h"
#include "platform/sprite_cache.h"

namespace zald {
namespace {

constexpr char kTintShader[] = "sh/f.fsh";
constexpr int kViewTag = 0;

// Clamping comes first because converting an out-of-range float to a byte is undefined. The result
// is cut, not rounded: 0.5 gives 127 and 1.7 gives 255.
std::uint8_t toByte(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255); }

// Names that the cache lacks are left out and the duration counts only the frames found, so each
// keeps its time: a delay of 0.1 with four of five names found lasts 0.4 seconds.
std::shared_ptr<FrameAnimation> makeAnimation(const animationFrameInfo& info) {
  auto animation = std::make_shared<FrameAnimation>();
  for (const std::string& name : info.frames) {
    if (const SpriteFrame* frame = spriteCache().getFrame(name)) animation->frames.push_back(frame);
  }
  animation->duration = info.delay * animation->frames.size();
  return animation;
}

}  // namespace

animationController::~animationController() = default;

// The owner must not be null. Existing animations are overwritten id by id but not cleared, which
// is why reset empties the map beforehand.
bool animationController::load(Node* owner, const animationControllerInfo& info, bool customShader) {
  view_ = Sprite::createFromFrame(info.base);
  if (!view_) return false;

  owner->setContentSize(info.width != 0 ? Size{info.width, 0} : view_->getContentSize());
  view_->setTag(kViewTag);
  // Nearest filtering keeps pixel edges sharp when the view is scaled. It is set on the texture,
  // not on the sprite.
  view_->getTexture().setFilter(platform::Texture::Filter::kNearest);
  owner->addChild(view_);

  // Kept so that initViewScale and initViewPosition can return to them after later changes.
  viewScale_ = info.scale;
  originPosition_ = info.pos;
  view_->setScale(info.scale);
  view_->setOpacity(toByte(info.alpha));
  view_->setRotation(info.rot);
  view_->setAnchorPoint(info.anchor);
  view_->setPosition(info.pos);

  for (const auto& [id, frames] : info.animations) animations_[id] = makeAnimation(*frames);
  setupCustomShader(customShader);
  return true;
}

// The owner is read before the view leaves it, as the parent is the only record of where the new
// view belongs. The new view has no custom shader, and if its base frame is missing the controller
// is left with neither view nor animations.
void animationController::reset(const animationControllerInfo& info) {
  Node* owner = view_ ? view_->getParent() : nullptr;
  if (!owner) return;
  clearAnimations();
  view_->removeFromParent();
  load(owner, info, false);
}

bool animationController::play(ani::eIdx id, bool repeat, std::function<void()> callback) {
  const auto found = animations_.find(id);
  // This test precedes stopAllActions, so an unknown id leaves the current animation running.
  if (!view_ || found == animations_.end()) return false;

  auto action = actions::animate(found->second);
  if (repeat) action = actions::repeatForever(std::move(action));
  // No caller combines repeat with a callback: an action that repeats forever would never let the
  // sequence reach the call.
  if (callback) action = actions::sequence(std::move(action), actions::call(std::move(callback)));
  view_->stopAllActions();
  view_->runAction(std::move(action), id);
  return true;
}

// The argument is the result of play, so play has already stopped the old actions when the scale
// action is added. In the other order that stop would hit the scale action too.
void animationController::scaleWhile(bool playing, float scaleX, float scaleY) {
  if (playing) view_->runAction(actions::setScale(scaleX, scaleY));
}

void animationController::runAniOnce(ani::eIdx id) { play(id, false, nullptr); }

void animationController::runAniRepeat(ani::eIdx id) { play(id, true, nullptr); }

void animationController::runAniCallback(ani::eIdx id, std::function<void()> callback) {
  play(id, false, std::move(callback));
}

void animationController::runAniOnceWithScale(float scaleX, float scaleY, ani::eIdx id) {
  scaleWhile(play(id, false, nullptr), scaleX, scaleY);
}

void animationController::runAniRepeatWithScale(float scaleX, float scaleY, ani::eIdx id) {
  scaleWhile(play(id, true, nullptr), scaleX, scaleY);
}

void animationController::runAniCallbackWithScale(float scaleX, float scaleY, ani::eIdx id,
                                                  std::function<void()> callback) {
  scaleWhile(play(id, false, std::move(callback)), scaleX, scaleY);
}

void animationController::stopAni() {
  if (view_) view_->stopAllActions();
}

void animationController::setAniDelay(ani::eIdx id, float seconds) {
  // Without the hasAni test, operator[] would insert a null animation for an unknown id and then
  // dereference it.
  if (hasAni(id)) animations_[id]->duration = seconds;
}

void animationController::setCurrentView(std::string_view frameName) {
  const SpriteFrame* frame = spriteCache().getFrame(frameName);
  if (!view_ || !frame) return;
  view_->stopAllActions();
  view_->setSpriteFrame(frame);
}

void animationController::setViewPosition(Vec2 position) {
  if (view_) view_->setPosition(position);
}

void animationController::setViewScaleX(float scale) {
  if (view_) view_->setScaleX(scale);
}

void animationController::setViewScaleY(float scale) {
  if (view_) view_->setScaleY(scale);
}

void animationController::setViewScale(float scale) {
  if (view_) view_->setScale(scale);
}

// Only the sign of the current scale survives: with a stored scale of 2, a view at -1.3 goes to -2
// and one at 0.4 goes to 2. Each axis is judged by itself.
void animationController::initViewScale() {
  setViewScaleX(getViewScaleX() < 0 ? -viewScale_ : viewScale_);
  setViewScaleY(getViewScaleY() < 0 ? -viewScale_ : viewScale_);
}

void animationController::setViewAngle(float degrees) {
  if (view_) view_->setRotation(degrees);
}

void animationController::setViewOpacity(std::uint8_t opacity) {
  if (view_) view_->setOpacity(opacity);
}

// The alpha counts only with a shader; the plain colour takes just the three channels, each
// clamped to a byte.
void animationController::setViewColor(float r, float g, float b, float a) {
  if (!view_) return;
  if (view_->hasShader()) {
    view_->setAdditiveColor({r, g, b, a});
  } else {
    view_->setColor({toByte(r), toByte(g), toByte(b)});
  }
}

// False leaves a shader that is already set in place.
void animationController::setupCustomShader(bool enable) {
  if (!enable || !view_) return;
  view_->setShader(spriteCache().getShader(kTintShader));
  view_->setAdditiveColor({});
}

void animationController::resetCustomShader() {
  if (view_ && view_->hasShader()) view_->setShader(spriteCache().rebuildShader(kTintShader));
}

// This casts sideways from the node to a mix-in that is not derived from Node, so it works on the
// object's real type. A null node gives null.
animationController* animationOf(Node* node) { return dynamic_cast<animationController*>(node); }

}  // namespace zald
