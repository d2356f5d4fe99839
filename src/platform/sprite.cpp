/*
 * Shows one rectangle of a texture as a quad. Creation by file or by frame name, and later changes
 * of picture, go through setSpriteFrame, which takes the texture and passes the rectangle to
 * setTextureRect, so that the content size follows what is shown.
 */
#include "platform/sprite.h"

#include "platform/log.h"
#include "platform/sprite_cache.h"

Sprite* Sprite::createFromFile(const std::string& path) {
  const auto texture = spriteCache().getTexture(path);
  return texture ? makeNode<Sprite>(SpriteFrame{texture, {{}, texture->getSize()}}) : nullptr;
}

Sprite* Sprite::createFromFrame(std::string_view frameName) {
  if (const SpriteFrame* frame = spriteCache().getFrame(frameName)) return makeNode<Sprite>(*frame);
  platform::logBadFile(std::string(frameName), "no such sprite frame");
  return nullptr;
}

Sprite::Sprite(const SpriteFrame& frame) {
  setAnchorPoint({0.5f, 0.5f});
  setSpriteFrame(&frame);
}

// Null, as from a failed lookup by name, changes nothing. The sprite shares ownership of the
// texture it takes, which keeps it loaded.
void Sprite::setSpriteFrame(const SpriteFrame* frame) {
  if (!frame) return;
  texture_ = frame->texture;
  setTextureRect(frame->rect);
}

void Sprite::setSpriteFrame(std::string_view frameName) { setSpriteFrame(spriteCache().getFrame(frameName)); }

// Compares what is shown, not a remembered name, so two names for the same rectangle both match.
bool Sprite::showsFrame(std::string_view frameName) const {
  const SpriteFrame* frame = spriteCache().getFrame(frameName);
  return frame && frame->texture == texture_ && frame->rect == textureRect_;
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  Node::setContentSize(rect.size);
}

void Sprite::draw(platform::Renderer& renderer, const Transform& toScreen) const {
  if (getOpacity() == 0 || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) return;
  renderer.draw({.corners = platform::cornersOf({{}, textureRect_.size}, toScreen),
                 .texture = texture_.get(),
                 .source = textureRect_,
                 .color = getColor(),
                 .opacity = getOpacity(),
                 .shader = shader_.get(),
                 .additiveColor = additiveColor_});
}
