#pragma once

#include "platform/graphics.h"
#include "platform/node.h"

struct SpriteFrame;

// A picture, anchored at its centre. Its content size is that of the part of the texture it shows.
class Sprite : public Node {
 public:
  // Both give null when there is no such picture.
  static Sprite* createFromFile(const std::string& path);
  static Sprite* createFromFrame(std::string_view frameName);

  explicit Sprite(const SpriteFrame& frame);

  // An unknown frame leaves the picture as it is.
  void setSpriteFrame(const SpriteFrame* frame);
  void setSpriteFrame(std::string_view frameName);
  bool showsFrame(std::string_view frameName) const;

  platform::Texture& getTexture() const { return *texture_; }
  Rect getTextureRect() const { return textureRect_; }
  void setTextureRect(const Rect& rect);

  bool hasShader() const { return shader_ != nullptr; }
  void setShader(std::shared_ptr<platform::Shader> shader) { shader_ = std::move(shader); }
  // The shader's "v_additiveColor" for this sprite.
  const std::array<float, 4>& getAdditiveColor() const { return additiveColor_; }
  void setAdditiveColor(const std::array<float, 4>& color) { additiveColor_ = color; }

 protected:
  void draw(platform::Renderer& renderer, const Transform& toScreen) const override;

 private:
  std::shared_ptr<platform::Texture> texture_;
  Rect textureRect_;
  std::shared_ptr<platform::Shader> shader_;
  std::array<float, 4> additiveColor_{};
};
