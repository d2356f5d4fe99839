#pragma once

#include <vector>

#include "platform/desktop/cover_grid.h"
#include "platform/desktop/gl_resources.h"

namespace platform {

// Draws quads with OpenGL ES 2. Quads with the same texture and tint share one draw call, unless
// another has to come between them where they lie.
//
// Where the frame shows each design point on a square of whole pixels, the frame is first filled at
// the design resolution and then scaled up, for as long as the quads would look the same either way:
// a software renderer then fills a quarter of the pixels or fewer. A quad that would not, such as one
// between two points, a turned one or a smoothed one, is drawn on the scaled-up frame. Quads that come
// after it stay on the design-resolution picture where they lie clear of every such quad, unless that
// takes more draw calls; where they do not, they are drawn on the scaled-up frame too.
class GlRenderer : public Renderer {
 public:
  struct Counts {
    int drawCalls = 0;
    int quads = 0;
  };

  // Null when the driver cannot build the shaders. Without `savesFilling`, every quad is drawn
  // on the frame as it comes, after clearing it to black, to measure against.
  static std::unique_ptr<GlRenderer> create(bool savesFilling = true);

  GlRenderer(std::shared_ptr<GlShader> plainShader, std::shared_ptr<GlShader> copyShader, bool savesFilling);
  ~GlRenderer() override;

  // Starts a frame, which shows the `visible` design points on that many pixels.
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

  // The batches for one picture, the canvas or the frame, in their order.
  struct Batches {
    std::vector<Batch> list;
    CoverGrid covered;

    void reset(Size pixels);
    Batch& join(const Material& material, const Rect& area);
  };

  // A quad gathered for the next flush, with its corners on the frame's pixels and its texture's
  // coordinates at them.
  struct Gathered {
    Material material;
    std::array<std::uint8_t, 4> color;
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> texCoords;
    Rect bounds;
    bool fitsTheCanvas = false;
  };

  Material materialOf(const Quad& quad) const;
  std::array<Vec2, 4> pixelCornersOf(const Quad& quad) const;
  bool fillsLikeTheScaledUpCanvas(const Quad& quad, const std::array<Vec2, 4>& corners) const;
  bool clearsTheFrame(const Quad& quad, const std::array<Vec2, 4>& corners) const;
  Vec2 onCanvas(Vec2 pixel) const;
  void planUpToTheFirstMisfit(Batches& canvas, Batches& frame) const;
  bool planAroundTheMisfits(Batches& canvas, Batches& frame);
  Rect onPointLinesAround(const Rect& pixels) const;
  void addPart(const Gathered& gathered, const Rect& part, bool toCanvas, Batches& batches) const;
  void add(const Gathered& gathered, std::array<Vec2, 4> corners, const std::array<Vec2, 4>& texCoords,
           bool toCanvas, Batches& batches) const;
  void bindState() const;
  void clear() const;
  void drawBatches(const Batches& batches);
  void drawBatch(const Batch& batch);
  void scaleUp();

  std::shared_ptr<GlShader> plainShader_;
  // For scaling the canvas up.
  std::shared_ptr<GlShader> copyShader_;
  bool savesFilling_;
  GlTexture whiteTexture_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;

  Size pixels_;
  Rect visible_;
  // Pixels to a design point, when the frame is being filled on the canvas; 1 otherwise.
  int scale_ = 1;
  std::unique_ptr<GlCanvas> canvas_;
  Size canvasSize_;
  // Where the canvas's points lie on the frame's pixels, as the frame's first quad lays them.
  Vec2 phase_;
  Color clearColor_ = kBlack;
  bool cleared_ = false;
  std::vector<Gathered> gathered_;
  // Kept from frame to frame, with their room.
  Batches canvasBatches_, frameBatches_, otherCanvasBatches_, otherFrameBatches_;
  CoverGrid misfits_;
  Counts counts_;
};

}  // namespace platform
