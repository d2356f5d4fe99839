#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

// What lives on the graphics card. All of it needs the window's context to be made and used.
namespace platform {

class GlTexture : public Texture {
 public:
  // Null, and a log line, when the asset is not a picture that the card can hold.
  static std::shared_ptr<GlTexture> load(const std::string& path);

  // From rows of RGBA bytes with straight alpha, top row first.
  GlTexture(int width, int height, const void* pixels);
  GlTexture(const GlTexture&) = delete;
  ~GlTexture() override;

  void bind() const;

 private:
  friend class GlCanvas;

  unsigned name_ = 0;
  mutable int appliedFilter_ = 0;
};

// A picture to draw into, shown later as a texture. Sampled by the nearest texel.
class GlCanvas {
 public:
  // Null when the driver cannot draw into a texture of that size.
  static std::unique_ptr<GlCanvas> create(Size size);

  explicit GlCanvas(Size size);
  GlCanvas(const GlCanvas&) = delete;
  ~GlCanvas();

  const GlTexture& getTexture() const { return texture_; }
  // Further drawing goes into the canvas, until the window's frame is bound again.
  void bind() const;
  static void bindWindow();

 private:
  GlTexture texture_;
  unsigned framebuffer_ = 0;
};

// A fragment shader, linked with the one vertex shader.
class GlShader : public Shader {
 public:
  enum Attribute { kPosition, kTexCoord, kColor };

  // Null, and a log line under that name, when it does not compile.
  static std::shared_ptr<GlShader> build(const std::string& name, const std::string& fragmentSource);

  GlShader();
  GlShader(const GlShader&) = delete;
  ~GlShader() override;

  void use(const std::array<float, 4>& additiveColor) const;

 private:
  unsigned program_;
  int additiveColorLocation_ = -1;
};

}  // namespace platform
