#include "platform/desktop/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include <GLES2/gl2.h>

namespace platform {
namespace {

constexpr size_t kMaxQuadsPerCall = 4096;
constexpr std::array<GLushort, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
constexpr std::array<std::uint8_t, 4> kWhitePixel{255, 255, 255, 255};

constexpr char kFragmentHeader[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";

constexpr char kPlainShader[] =
    "varying vec4 v_fragmentColor;\n"
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor; }";
// Leaves out the tint, which a software renderer pays for in every pixel.
constexpr char kCopyShader[] = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";

bool isUpright(const std::array<Vec2, 4>& corners) {
  constexpr float kTolerance = 0.01f;
  const Vec2 edge = corners[1] - corners[0];
  return std::abs(edge.x) < kTolerance || std::abs(edge.y) < kTolerance;
}

// A quad's edge this close to a line between design points covers the same pixel centres as that line.
constexpr float kEdgeTolerance = 0.25f;
// A sample this close to the edge of a texel might fall on either side of it.
constexpr float kTexelMargin = 1 / 64.f;

// Pixels to a design point, when the frame shows each point on a square of them; 1 otherwise.
int wholeScaleOf(Size pixels, const Rect& visible) {
  if (visible.size.width < 1 || visible.size.height < 1) return 1;
  const auto scale = static_cast<int>(std::lround(pixels.width / visible.size.width));
  const bool whole = scale >= 2 && visible.size.width * scale == pixels.width &&
                     visible.size.height * scale == pixels.height &&
                     visible.size.width == std::trunc(visible.size.width) &&
                     visible.size.height == std::trunc(visible.size.height);
  return whole ? scale : 1;
}

bool onPointLine(float pixel, float phase, int scale) {
  return std::abs(pixel - phase - std::round((pixel - phase) / scale) * scale) < kEdgeTolerance;
}

// Along one side of the frame, between pixels `from` and `to`, every design point has to take all its
// pixels from one texel. Pixel p shows the texel at `texel + rate * (p - start)`.
bool eachPointShowsOneTexel(float from, float to, float start, float texel, float rate, float phase,
                            int scale) {
  const auto points = static_cast<int>(std::ceil((to - phase) / scale));
  for (auto index = static_cast<int>(std::floor((from - phase) / scale)); index < points; ++index) {
    const float point = phase + static_cast<float>(index * scale);
    const float first = texel + rate * (point + 0.5f - start);
    const float last = texel + rate * (point + scale - 0.5f - start);
    const auto [low, high] = std::minmax(first, last);
    if (std::floor(low - kTexelMargin) != std::floor(high + kTexelMargin)) return false;
  }
  return true;
}

Rect boundsOf(const std::array<Vec2, 4>& corners) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {{left, bottom}, {right - left, top - bottom}};
}

// Rounds up from just under the half, where positions often lie exactly and would go either way.
float snapToPixel(float coordinate) { return std::floor(coordinate + 0.51f); }

void describeAttribute(GlShader::Attribute attribute, GLint count, GLenum type, GLsizei stride,
                       size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
  const auto* start = reinterpret_cast<const void*>(offset);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, start);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(bool savesFilling) {
  auto plainShader = GlShader::build("the plain shader", std::string(kFragmentHeader) + kPlainShader);
  auto copyShader = GlShader::build("the copy shader", std::string(kFragmentHeader) + kCopyShader);
  if (!plainShader || !copyShader) return nullptr;
  return std::make_unique<GlRenderer>(std::move(plainShader), std::move(copyShader), savesFilling);
}

GlRenderer::GlRenderer(std::shared_ptr<GlShader> plainShader, std::shared_ptr<GlShader> copyShader,
                       bool savesFilling)
    : plainShader_(std::move(plainShader)),
      copyShader_(std::move(copyShader)),
      savesFilling_(savesFilling),
      whiteTexture_(1, 1, kWhitePixel.data()) {
  std::vector<GLushort> indices;
  for (size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
    for (const GLushort corner : kQuadTriangles) indices.push_back(quad * 4 + corner);
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
}

// Each frame, since whatever else draws in the context may have changed it.
void GlRenderer::bindState() const {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  describeAttribute(GlShader::kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  describeAttribute(GlShader::kTexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texCoord));
  describeAttribute(GlShader::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

  // The frame's own alpha stays at 1, or a compositor would let the desktop shine through.
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void GlRenderer::beginFrame(Size pixels, const Rect& visible) {
  pixels_ = pixels;
  visible_ = visible;
  counts_ = {};
  clearColor_ = kBlack;
  cleared_ = false;
  gathered_.clear();
  const int scale = savesFilling_ ? wholeScaleOf(pixels, visible) : 1;
  // A point more each way, since the points may lie across the pixels with any offset.
  const Size canvasSize{visible.size.width + 1, visible.size.height + 1};
  if (scale > 1 && canvasSize_ != canvasSize) {
    canvasSize_ = canvasSize;
    canvas_ = GlCanvas::create(canvasSize);
  }
  scale_ = scale > 1 && canvas_ ? scale : 1;
  bindState();
}

// The first quad on the canvas lays its points on the frame's pixels; the canvas's first point lies
// off the frame's bottom left.
Vec2 GlRenderer::onCanvas(Vec2 pixel) const {
  return {std::round((pixel.x - phase_.x) / scale_) + 1, std::round((pixel.y - phase_.y) / scale_) + 1};
}

// An opaque fill of the whole frame, before anything else, is the colour to clear it with.
bool GlRenderer::clearsTheFrame(const Quad& quad, const std::array<Vec2, 4>& corners) const {
  if (!savesFilling_ || cleared_ || !gathered_.empty() || quad.texture || quad.opacity < 255 ||
      !isUpright(corners))
    return false;
  if (materialOf(quad).shader != plainShader_.get()) return false;
  const Rect bounds = boundsOf(corners);
  return bounds.origin.x <= 0 && bounds.origin.y <= 0 && bounds.maxX() >= pixels_.width &&
         bounds.maxY() >= pixels_.height;
}
// Whether the quad fills the pixels of each design point alike, and so can be drawn at the design
// resolution and scaled up: on whole points, upright, and either a plain colour or a picture whose
// texels each cover whole points, sampled by the nearest.
bool GlRenderer::fillsLikeTheScaledUpCanvas(const Quad& quad, const std::array<Vec2, 4>& corners) const {
  if (!isUpright(corners)) return false;
  const Vec2 phase = phase_;
  for (const Vec2 corner : corners) {
    if (!onPointLine(corner.x, phase.x, scale_) || !onPointLine(corner.y, phase.y, scale_)) return false;
  }
  if (!quad.texture) return true;
  if (quad.texture->getFilter() != Texture::Filter::kNearest) return false;

  // From the bottom left corner, the bottom edge runs along the picture's rows and the left edge up its
  // columns; a turn by a quarter lays them the other way on the screen.
  const Rect& source = quad.source;
  const Vec2 alongRows = corners[1] - corners[0];
  const Vec2 upColumns = corners[3] - corners[0];
  const bool turned = std::abs(alongRows.x) < kEdgeTolerance;
  const float rowsRate = source.size.width / (turned ? alongRows.y : alongRows.x);
  const float columnsRate = -source.size.height / (turned ? upColumns.x : upColumns.y);
  const auto [left, right] = std::minmax({corners[0].x, corners[2].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[2].y});
  const float fromX = std::max(left, 0.f), toX = std::min(right, pixels_.width);
  const float fromY = std::max(bottom, 0.f), toY = std::min(top, pixels_.height);
  if (turned) {
    return eachPointShowsOneTexel(fromY, toY, corners[0].y, source.origin.x, rowsRate, phase.y, scale_) &&
           eachPointShowsOneTexel(fromX, toX, corners[0].x, source.maxY(), columnsRate, phase.x, scale_);
  }
  return eachPointShowsOneTexel(fromX, toX, corners[0].x, source.origin.x, rowsRate, phase.x, scale_) &&
         eachPointShowsOneTexel(fromY, toY, corners[0].y, source.maxY(), columnsRate, phase.y, scale_);
}

// A shader that adds nothing draws what the plain one does, so only a flashing sprite needs its own batch.
GlRenderer::Material GlRenderer::materialOf(const Quad& quad) const {
  const auto* texture = quad.texture ? static_cast<const GlTexture*>(quad.texture) : &whiteTexture_;
  const auto [red, green, blue, alpha] = quad.additiveColor;
  if (!quad.shader || (red == 0 && green == 0 && blue == 0)) return {texture, plainShader_.get()};
  return {texture, static_cast<const GlShader*>(quad.shader), quad.additiveColor};
}

// An upright picture is put on whole pixels. Between them its edge would sample its neighbour in the sheet,
// and a map would show seams.
std::array<Vec2, 4> GlRenderer::pixelCornersOf(const Quad& quad) const {
  const bool snaps = quad.texture && isUpright(quad.corners);
  std::array<Vec2, 4> corners = quad.corners;
  for (Vec2& corner : corners) {
    corner = {(corner.x - visible_.origin.x) * (pixels_.width / visible_.size.width),
              (corner.y - visible_.origin.y) * (pixels_.height / visible_.size.height)};
    if (snaps) corner = {snapToPixel(corner.x), snapToPixel(corner.y)};
  }
  return corners;
}

void GlRenderer::Batches::reset(Size pixels) {
  list.clear();
  covered.reset(pixels);
}

// Actors and shots come sorted by depth, and so with their sheets all mixed up. But the order only shows
// where quads overlap: a quad may join any batch that is not drawn before something that it covers.
GlRenderer::Batch& GlRenderer::Batches::join(const Material& material, const Rect& area) {
  const auto takesIt = [&](const Batch& batch) {
    return batch.material == material && batch.vertices.size() < kMaxQuadsPerCall * 4;
  };
  size_t index = covered.lastBatchIn(area);
  while (index < list.size() && !takesIt(list[index])) ++index;
  if (index == list.size()) list.push_back({material});
  covered.cover(area, index);
  return list[index];
}

void GlRenderer::draw(const Quad& quad) {
  const auto corners = pixelCornersOf(quad);
  const Rect bounds = boundsOf(corners);
  if (bounds.maxX() <= 0 || bounds.origin.x >= pixels_.width || bounds.maxY() <= 0 ||
      bounds.origin.y >= pixels_.height)
    return;
  if (clearsTheFrame(quad, corners)) {
    clearColor_ = quad.color;
    return;
  }
  if (scale_ > 1 && gathered_.empty()) {
    const auto phaseOf = [&](float pixel) {
      return static_cast<float>(std::fmod(std::fmod(std::round(pixel), scale_) + scale_, scale_));
    };
    phase_ = {phaseOf(corners[0].x), phaseOf(corners[0].y)};
  }
  const Material material = materialOf(quad);
  const Rect& source = quad.source;
  const Size texels = material.texture->getSize();
  std::array<Vec2, 4> texCoords{{{source.origin.x, source.maxY()},
                                 {source.maxX(), source.maxY()},
                                 {source.maxX(), source.origin.y},
                                 source.origin}};
  for (Vec2& texCoord : texCoords) texCoord = {texCoord.x / texels.width, texCoord.y / texels.height};
  gathered_.push_back({material,
                       {quad.color.r, quad.color.g, quad.color.b, quad.opacity},
                       corners,
                       texCoords,
                       bounds,
                       scale_ > 1 && fillsLikeTheScaledUpCanvas(quad, corners)});
}

// As the quads come, on the canvas until the first that does not fit it.
void GlRenderer::planUpToTheFirstMisfit(Batches& canvas, Batches& frame) const {
  bool onCanvas = scale_ > 1;
  for (const Gathered& gathered : gathered_) {
    onCanvas = onCanvas && gathered.fitsTheCanvas;
    add(gathered, gathered.corners, gathered.texCoords, onCanvas, onCanvas ? canvas : frame);
  }
}

// The smallest rectangle on the lines between points that holds the pixels.
Rect GlRenderer::onPointLinesAround(const Rect& pixels) const {
  const auto scale = static_cast<float>(scale_);
  const Vec2 phase = phase_;
  const float left = phase.x + std::floor((pixels.origin.x - phase.x) / scale) * scale;
  const float bottom = phase.y + std::floor((pixels.origin.y - phase.y) / scale) * scale;
  const float right = phase.x + std::ceil((pixels.maxX() - phase.x) / scale) * scale;
  const float top = phase.y + std::ceil((pixels.maxY() - phase.y) / scale) * scale;
  return {{left, bottom}, {right - left, top - bottom}};
}

// A quad that does not fit the canvas is drawn on the scaled-up frame, and so after every quad on the
// canvas. Those after it that fit stay on the canvas where they lie clear of it: wholly, or, when they
// overlap the rectangle around all such quads so far, outside it, the part inside going on the frame
// with them. Whether any quad went otherwise than up to the first misfit.
bool GlRenderer::planAroundTheMisfits(Batches& canvas, Batches& frame) {
  misfits_.reset(pixels_);
  std::optional<Rect> misfitArea;
  bool otherwise = false;
  for (const Gathered& gathered : gathered_) {
    const Rect& bounds = gathered.bounds;
    // A pixel more all round, for the edges that fall between pixels.
    const Rect around{bounds.origin - Vec2{1, 1}, {bounds.size.width + 2, bounds.size.height + 2}};
    if (!gathered.fitsTheCanvas) {
      misfits_.cover(around, 1);
      const Rect area = misfitArea.value_or(around);
      const float left = std::min(area.origin.x, around.origin.x);
      const float bottom = std::min(area.origin.y, around.origin.y);
      misfitArea = onPointLinesAround(
          {{left, bottom},
           {std::max(area.maxX(), around.maxX()) - left, std::max(area.maxY(), around.maxY()) - bottom}});
      add(gathered, gathered.corners, gathered.texCoords, false, frame);
      continue;
    }
    if (!misfitArea || misfits_.lastBatchIn(around) == 0) {
      otherwise = otherwise || misfitArea.has_value();
      add(gathered, gathered.corners, gathered.texCoords, true, canvas);
      continue;
    }
    const Rect& hole = *misfitArea;
    const float left = std::max(bounds.origin.x, hole.origin.x);
    const float right = std::min(bounds.maxX(), hole.maxX());
    const float bottom = std::max(bounds.origin.y, hole.origin.y);
    const float top = std::min(bounds.maxY(), hole.maxY());
    const std::array<Rect, 4> outside{{{bounds.origin, {bounds.size.width, bottom - bounds.origin.y}},
                                       {{bounds.origin.x, top}, {bounds.size.width, bounds.maxY() - top}},
                                       {{bounds.origin.x, bottom}, {left - bounds.origin.x, top - bottom}},
                                       {{right, bottom}, {bounds.maxX() - right, top - bottom}}}};
    for (const Rect& part : outside) {
      if (part.size.width < 1 || part.size.height < 1) continue;
      addPart(gathered, part, true, canvas);
      otherwise = true;
    }
    const Rect inside{{left, bottom}, {right - left, top - bottom}};
    if (inside.size.width > 0 && inside.size.height > 0) {
      misfits_.cover(inside, 1);
      addPart(gathered, inside, false, frame);
    }
  }
  return otherwise;
}

// The part of an upright quad that lies within `part`, a rectangle on the quad's pixels.
void GlRenderer::addPart(const Gathered& gathered, const Rect& part, bool toCanvas, Batches& batches) const {
  const auto& corners = gathered.corners;
  const auto& texCoords = gathered.texCoords;
  const Vec2 alongRows = corners[1] - corners[0];
  const Vec2 upColumns = corners[3] - corners[0];
  const double determinant = static_cast<double>(alongRows.cross(upColumns));
  const auto texCoordAt = [&](Vec2 pixel) {
    const Vec2 offset = pixel - corners[0];
    const double across = offset.cross(upColumns) / determinant;
    const double up = alongRows.cross(offset) / determinant;
    const auto between = [&](float start, float end, float otherEnd) {
      return static_cast<float>(start + (end - start) * across + (otherEnd - start) * up);
    };
    return Vec2{between(texCoords[0].x, texCoords[1].x, texCoords[3].x),
                between(texCoords[0].y, texCoords[1].y, texCoords[3].y)};
  };
  const std::array<Vec2, 4> partCorners{
      {part.origin, {part.maxX(), part.origin.y}, {part.maxX(), part.maxY()}, {part.origin.x, part.maxY()}}};
  std::array<Vec2, 4> partTexCoords;
  std::transform(partCorners.begin(), partCorners.end(), partTexCoords.begin(), texCoordAt);
  add(gathered, partCorners, partTexCoords, toCanvas, batches);
}

void GlRenderer::add(const Gathered& gathered, std::array<Vec2, 4> corners,
                     const std::array<Vec2, 4>& texCoords, bool toCanvas, Batches& batches) const {
  if (toCanvas) {
    for (Vec2& corner : corners) corner = onCanvas(corner);
  }
  const Size target = toCanvas ? canvasSize_ : pixels_;
  auto& vertices = batches.join(gathered.material, boundsOf(corners)).vertices;
  for (size_t i = 0; i < corners.size(); ++i) {
    vertices.push_back({{corners[i].x * 2 / target.width - 1, corners[i].y * 2 / target.height - 1},
                        texCoords[i],
                        gathered.color});
  }
}

// Of the two ways to share the quads between the canvas and the frame, the one that keeps more on the
// canvas, unless it takes more draw calls. Nothing on the canvas leaves the frame to be cleared as it
// would have been.
void GlRenderer::flush() {
  canvasBatches_.reset(canvasSize_);
  frameBatches_.reset(pixels_);
  planUpToTheFirstMisfit(canvasBatches_, frameBatches_);
  if (scale_ > 1) {
    otherCanvasBatches_.reset(canvasSize_);
    otherFrameBatches_.reset(pixels_);
    const auto calls = [](const Batches& canvas, const Batches& frame) {
      return canvas.list.size() + frame.list.size();
    };
    if (planAroundTheMisfits(otherCanvasBatches_, otherFrameBatches_) &&
        calls(otherCanvasBatches_, otherFrameBatches_) <= calls(canvasBatches_, frameBatches_)) {
      std::swap(canvasBatches_, otherCanvasBatches_);
      std::swap(frameBatches_, otherFrameBatches_);
    }
  }
  counts_.quads += static_cast<int>(gathered_.size());
  gathered_.clear();

  if (!canvasBatches_.list.empty()) {
    canvas_->bind();
    glViewport(0, 0, static_cast<GLsizei>(canvasSize_.width), static_cast<GLsizei>(canvasSize_.height));
    clear();
    drawBatches(canvasBatches_);
  }
  GlCanvas::bindWindow();
  glViewport(0, 0, static_cast<GLsizei>(pixels_.width), static_cast<GLsizei>(pixels_.height));
  if (!canvasBatches_.list.empty()) {
    scaleUp();
  } else if (!cleared_) {
    clear();
  }
  drawBatches(frameBatches_);
  // What follows goes on the frame.
  scale_ = 1;
  cleared_ = true;
}

void GlRenderer::clear() const {
  glClearColor(clearColor_.r / 255.f, clearColor_.g / 255.f, clearColor_.b / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawBatches(const Batches& batches) {
  for (const Batch& batch : batches.list) drawBatch(batch);
}

void GlRenderer::drawBatch(const Batch& batch) {
  const auto& [material, vertices] = batch;
  material.texture->bind();
  material.shader->use(material.additiveColor);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, vertices.size() / 4 * kQuadTriangles.size(), GL_UNSIGNED_SHORT, nullptr);
  ++counts_.drawCalls;
}

// What the canvas holds covers the whole frame, so it replaces all that was there, with no blending.
void GlRenderer::scaleUp() {
  // In the frame's coordinates, from -1 to 1.
  const auto scale = static_cast<float>(scale_);
  const Vec2 phase = phase_;
  const float left = (phase.x - scale) * 2 / pixels_.width - 1;
  const float bottom = (phase.y - scale) * 2 / pixels_.height - 1;
  const float right = left + canvasSize_.width * scale * 2 / pixels_.width;
  const float top = bottom + canvasSize_.height * scale * 2 / pixels_.height;
  constexpr std::array<std::uint8_t, 4> kUntinted{255, 255, 255, 255};
  const Batch frame{{&canvas_->getTexture(), copyShader_.get()},
                    {{{left, bottom}, {0, 0}, kUntinted},
                     {{right, bottom}, {1, 0}, kUntinted},
                     {{right, top}, {1, 1}, kUntinted},
                     {{left, top}, {0, 1}, kUntinted}}};
  glDisable(GL_BLEND);
  drawBatch(frame);
  glEnable(GL_BLEND);
}

}  // namespace platform
