#pragma once

#include <vector>

#include "platform/desktop/cover_grid.h"
#include "platform/desktop/gl_resources.h"

namespace bench {

using namespace platform;

// The renderer as it was before it filled frames at the design resolution, kept to measure against.
// It sets its state at the start of each frame, since it shares the context with the game's.
class BaselineRenderer : public Renderer {
 public:
  struct Counts {
    int drawCalls = 0;
    int quads = 0;
  };

  BaselineRenderer();
  ~BaselineRenderer() override;

  // Clears the frame, which shows the `visible` design points on that many pixels.
  void beginFrame(Size pixels, const Rect& visible);
  void draw(const Quad& quad) override;
  // Draws what has been gathered so far.
  void flush();
  // Since the frame began.
  Counts getCounts() const { return counts_; }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    std::array<std::uint8_t, 4> color;
  };

  struct Material {
    const GlTexture* texture = nullptr;
    const GlShader* shader = nullptr;
    std::array<float, 4> additiveColor{};

    bool operator==(const Material&) const = default;
  };

  struct Batch {
    Material material;
    std::vector<Vertex> vertices;
  };

  Batch& batchFor(const Material& material, const Rect& area);
  Material materialOf(const Quad& quad) const;
  std::array<Vec2, 4> pixelCornersOf(const Quad& quad) const;

  std::shared_ptr<GlShader> plainShader_;
  GlTexture whiteTexture_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;

  Size pixels_;
  Rect visible_;
  std::vector<Batch> batches_;
  CoverGrid covered_;
  Counts counts_;
};

}  // namespace bench
