/*
 * Turns picture files into OpenGL ES textures, sets up framebuffers that draw into a texture, and
 * links fragment shaders with one shared vertex shader. The static makers return null on failure,
 * and the destructors free what was half made. Filters are set at binding, not at creation, so a
 * texture has to go through its own bind before it is sampled.
 */
#include "platform/desktop/gl_resources.h"

#include <algorithm>
#include <utility>

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include "platform/desktop/sdl.h"
#include "platform/host.h"
#include "platform/log.h"

namespace platform {
namespace {

using Surface = SdlPtr<SDL_Surface, SDL_FreeSurface>;

// Positions arrive in clip space, -1 to 1 across the viewport, so whoever fills the vertices
// converts from pixels first. A fragment shader that reads the varyings has to declare them with
// these names and types.
constexpr char kVertexShader[] = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
  gl_Position = vec4(a_position, 0.0, 1.0);
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
})";

// Whatever outlives the window went down with its context.
bool hasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

// The first line of what went wrong with a shader or a program; empty when nothing did.
std::string failureOf(GLuint object, GLenum status, PFNGLGETSHADERIVPROC query,
                      PFNGLGETSHADERINFOLOGPROC readLog) {
  // Starts as false, so that a query which writes nothing counts as a failure.
  GLint succeeded = GL_FALSE;
  query(object, status, &succeeded);
  if (succeeded) return {};
  char text[256] = "";
  readLog(object, sizeof text, nullptr, text);
  const std::string log = text;
  return "bad shader: " + log.substr(0, log.find('\n'));
}

std::string attachShader(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  std::string failure = failureOf(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached, and goes when the program
  // does.
  glDeleteShader(shader);
  return failure;
}

}  // namespace

std::shared_ptr<GlTexture> GlTexture::load(const std::string& path) {
  const auto bytes = files().readAsset(path);
  if (!bytes) return nullptr;
  Surface rgba(IMG_Load_RW(streamOver(*bytes).get(), SDL_FALSE));
  // RGBA32 names the byte order in memory on either endianness, which is what GL_RGBA with
  // unsigned bytes reads.
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    logBadFile(path, SDL_GetError());
    return nullptr;
  }

  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  if (std::max(rgba->w, rgba->h) > maxSide) {
    logBadFile(path, "too large for the graphics card");
    return nullptr;
  }
  return std::make_shared<GlTexture>(rgba->w, rgba->h, rgba->pixels);
}

GlTexture::GlTexture(int width, int height, const void* pixels)
    : Texture({static_cast<float>(width), static_cast<float>(height)}) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // ES 2 samples a texture whose sides are not powers of two only with clamped edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Null pixels, as from the canvas, reserve the storage without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() {
  if (hasContext()) glDeleteTextures(1, &name_);
}

void GlTexture::bind() const {
  glBindTexture(GL_TEXTURE_2D, name_);
  const GLint filter = getFilter() == Filter::kNearest ? GL_NEAREST : GL_LINEAR;
  // The filter stays with the texture, so it is set only when it changes. The field starts at 0,
  // which is neither filter, so the first bind sets it; GL's own default expects mipmaps, which
  // are not made here.
  if (std::exchange(appliedFilter_, filter) == filter) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

std::unique_ptr<GlCanvas> GlCanvas::create(Size size) {
  auto canvas = std::make_unique<GlCanvas>(size);
  canvas->bind();
  // Reports on the framebuffer bound now, so it has to come before the window's is bound again.
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  bindWindow();
  return complete ? std::move(canvas) : nullptr;
}

GlCanvas::GlCanvas(Size size)
    : texture_(static_cast<int>(size.width), static_cast<int>(size.height), nullptr) {
  texture_.setFilter(Texture::Filter::kNearest);
  texture_.bind();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name_, 0);
  bindWindow();
}

GlCanvas::~GlCanvas() {
  if (hasContext()) glDeleteFramebuffers(1, &framebuffer_);
}

void GlCanvas::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void GlCanvas::bindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

std::shared_ptr<GlShader> GlShader::build(const std::string& name, const std::string& fragmentSource) {
  auto shader = std::make_shared<GlShader>();
  // The object owns the program already, so returning null below deletes it too.
  const GLuint program = shader->program_;
  // Attribute slots take effect at linking, so they have to be bound before it.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kTexCoord, "a_texCoord");
  glBindAttribLocation(program, kColor, "a_color");

  std::string failure = attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  if (failure.empty()) failure = attachShader(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
  if (failure.empty()) {
    glLinkProgram(program);
    failure = failureOf(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  }
  if (!failure.empty()) {
    logBadFile(name, failure);
    return nullptr;
  }
  // This is -1 when the shader uses no such uniform, and GL ignores writes to that location.
  shader->additiveColorLocation_ = glGetUniformLocation(program, "v_additiveColor");
  return shader;
}

GlShader::GlShader() : program_(glCreateProgram()) {}

GlShader::~GlShader() {
  if (hasContext()) glDeleteProgram(program_);
}

void GlShader::use(const std::array<float, 4>& additiveColor) const {
  // The uniform is written to the program in use, so this has to come first.
  glUseProgram(program_);
  glUniform4fv(additiveColorLocation_, 1, additiveColor.data());
}

}  // namespace platform
