/*
 * Gives nodes a picture and a reaction to touches. receive updates held_ first, then calls
 * onStateChanged, through which a Button picks its frame, and last the handler. The picture is a
 * child placed in the middle, so the content size must be set before addPicture.
 */
#include "platform/widget.h"

#include "platform/sprite.h"
#include "platform/sprite_cache.h"

Widget* Widget::createWithPicture(std::string_view frameName) {
  const SpriteFrame* frame = spriteCache().getFrame(frameName);
  return createWithPicture(frameName, frame ? frame->rect.size : Size{});
}

Widget* Widget::createWithPicture(std::string_view frameName, Size size) {
  auto* widget = makeNode<Widget>(size);
  widget->addPicture(Sprite::createFromFrame(frameName));
  return widget;
}

Widget::Widget(Size size) {
  setAnchorPoint({0.5f, 0.5f});
  Node::setContentSize(size);
}

// Below 0, so that whatever is added to the widget later lies on top of the picture.
void Widget::addPicture(Sprite* picture) {
  picture_ = picture;
  if (picture) picture->setPosition(getContentSize().center());
  addChild(picture, -1);
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  onStateChanged();
}

void Widget::setPressHandler(std::function<void()> handler) {
  setTouchHandler([handler = std::move(handler)](const Touch& touch) {
    if (handler && touch.type == TouchEventType::kBegan) handler();
  });
}

bool Widget::covers(Vec2 location) const {
  const Transform toWorld = getWorldTransform();
  // A widget scaled to nothing has no inverse transform and covers no point.
  return toWorld.determinant() != 0 && Rect{{}, getContentSize()}.contains(toWorld.inverse().apply(location));
}

void Widget::receive(Touch touch) {
  // A touch that did not begin here is ignored, and one released outside is reported as cancelled.
  if (!held_ && touch.type != TouchEventType::kBegan) return;
  if (touch.type == TouchEventType::kEnded && !covers(touch.location))
    touch.type = TouchEventType::kCancelled;
  held_ = !touch.isLifted();
  onStateChanged();
  // Calls a copy, so that the handler may replace handler_ while it runs.
  if (const auto handler = handler_) handler(touch);
}

void Widget::onExit() {
  Node::onExit();
  held_ = false;
  onStateChanged();
}

bool Button::init(const Frames& frames) {
  Sprite* picture = Sprite::createFromFrame(frames.normal);
  if (!picture) return false;
  frames_ = frames;
  // The size goes first, because addPicture centres the picture by it.
  setContentSize(picture->getContentSize());
  addPicture(picture);
  return true;
}

void Button::setOpacity(std::uint8_t opacity) {
  Widget::setOpacity(opacity);
  getPicture()->setOpacity(opacity);
}

void Button::onStateChanged() {
  // Disabled wins over pressed. The picture is used unchecked, so init must have succeeded before
  // the state changes.
  getPicture()->setSpriteFrame(!isTouchEnabled() ? frames_.disabled
                               : isHeld()        ? frames_.pressed
                                                 : frames_.normal);
}
