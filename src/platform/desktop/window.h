#pragma once

#include "platform/application.h"
#include "platform/desktop/frame_stats.h"
#include "platform/desktop/sdl.h"
#include "platform/host.h"

class Director;

namespace platform {

class Window : public Display {
 public:
  // Whether there is a screen to open a window on.
  bool hasScreen() const;
  void setContextAttributes(const Application::ContextAttributes& attributes);

  bool hasWindow() const override { return renderer_ != nullptr; }
  bool openWindow(const std::string& title, Size pixels) override;
  Size getFrameSize() const override;
  std::shared_ptr<Texture> loadTexture(const std::string& path) override;
  std::shared_ptr<Shader> loadShader(const std::string& fragmentPath) override;

  // In the units that the mouse is reported in, which need not be pixels.
  Size getPointerArea() const;

  // Draws the running scene out of sight, and says what that took.
  GlRenderer::Counts draw(const Director& director);
  // Shows what was drawn.
  void present(double now);

 private:
  Size measure(void (*getSize)(SDL_Window*, int*, int*)) const;

  SdlSubsystem video_{SDL_INIT_VIDEO};
  SdlPtr<SDL_Window, SDL_DestroyWindow> window_;
  SdlPtr<void, SDL_GL_DeleteContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
  FrameStats stats_;
};

}  // namespace platform
