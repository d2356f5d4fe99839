#pragma once

#include "platform/desktop/gl_renderer.h"

namespace platform {

// The frame rate and the renderer's load, written in a corner with a font of its own.
class FrameStats {
 public:
  void countFrame(double now);
  void draw(Renderer& renderer, Vec2 bottomLeft, GlRenderer::Counts counts) const;

 private:
  double countingSince_ = 0;
  int frames_ = 0;
  int framesPerSecond_ = 0;
};

}  // namespace platform
