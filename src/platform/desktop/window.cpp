/*
 * Opens an OpenGL ES 2.0 window through SDL and draws the director's scene into it. The context
 * attributes have to be set before openWindow(), because SDL reads them when it creates the window
 * and the context. The renderer is made last and is what hasWindow() tests, so textures and
 * shaders load only after that. A frame goes through draw() and then present(), which shows it.
 */
#include "platform/desktop/window.h"

#include "platform/director.h"
#include "platform/log.h"

namespace platform {

// With no screen SDL falls back on a driver that shows nothing, which only counts when it was asked for.
bool Window::hasScreen() const {
  // Without this check the next line could build a string_view from null, since SDL has no current
  // driver until video has started.
  if (!video_.isStarted()) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A variable that is set but empty counts as not asked, so an "offscreen" that SDL chose by
  // itself is still refused.
  return (asked && *asked) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

void Window::setContextAttributes(const Application::ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

bool Window::openWindow(const std::string& title, Size pixels) {
  // SDL's default minor version is 1, and there is no ES 2.1.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                 SDL_WINDOW_OPENGL));
  // With no window there is no context either, so the one test below covers both failures.
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) {
    log(std::string("cannot open the window: ") + SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  // An input method would keep the letter keys for itself.
  SDL_StopTextInput();
  // Comes after the context, which SDL made current on creation. The result is true only if a
  // renderer came back.
  renderer_ = GlRenderer::create();
  return hasWindow();
}

// Gives zero by zero while there is no window.
Size Window::measure(void (*getSize)(SDL_Window*, int*, int*)) const {
  int width = 0;
  int height = 0;
  if (window_) getSize(window_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::getFrameSize() const { return measure(SDL_GL_GetDrawableSize); }

Size Window::getPointerArea() const { return measure(SDL_GetWindowSize); }

std::shared_ptr<Texture> Window::loadTexture(const std::string& path) {
  return hasWindow() ? GlTexture::load(path) : nullptr;
}

std::shared_ptr<Shader> Window::loadShader(const std::string& fragmentPath) {
  const auto source = files().readAsset(fragmentPath);
  return source && hasWindow() ? GlShader::build(fragmentPath, *source) : nullptr;
}

GlRenderer::Counts Window::draw(const Director& director) {
  renderer_->beginFrame(getFrameSize(), director.getVisibleRect());
  director.draw(*renderer_);
  renderer_->flush();
  // Copied before the statistics are drawn, so that they do not count themselves.
  const GlRenderer::Counts counts = renderer_->getCounts();
  if (director.showsStats()) {
    stats_.draw(*renderer_, director.getVisibleOrigin(), counts);
    renderer_->flush();
  }
  return counts;
}

void Window::present(double now) {
  SDL_GL_SwapWindow(window_.get());
  stats_.countFrame(now);
}

}  // namespace platform
