/*
 * Gathers quads into batches by material and draws each batch with one OpenGL ES call, at the full
 * size of the frame. A frame runs beginFrame(), then draw() for its quads, then flush(), which
 * relies on the buffers and state that beginFrame() set. draw() turns a quad's corners into
 * pixels, drops it if it lies off the frame, has batchFor() pick a batch and appends four
 * vertices. flush() draws the batches in list order, and that order alone keeps overlapping quads
 * right.
 */
#include "baseline_renderer.h"

#include <algorithm>
#include <cstddef>

#include <GLES2/gl2.h>

namespace bench {
namespace {

// Four vertices a quad make 16384, so the highest index is 16383. Beyond 16384 quads the indices
// would no longer fit into a GLushort.
constexpr size_t kMaxQuadsPerCall = 4096;
constexpr std::array<GLushort, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
constexpr std::array<std::uint8_t, 4> kWhitePixel{255, 255, 255, 255};

constexpr char kPlainShader[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor; })";

// Only the edge between the first two corners counts, and it may lie along either axis, so a
// quarter turn is upright too.
bool isUpright(const std::array<Vec2, 4>& corners) {
  constexpr float kTolerance = 0.01f;
  const Vec2 edge = corners[1] - corners[0];
  return std::abs(edge.x) < kTolerance || std::abs(edge.y) < kTolerance;
}

// Rounds up from just under the half, where positions often lie exactly and would go either way.
float snapToPixel(float coordinate) { return std::floor(coordinate + 0.51f); }

void describeAttribute(GlShader::Attribute attribute, GLint count, GLenum type, GLsizei stride,
                       size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
  const auto* start = reinterpret_cast<const void*>(offset);
  // Types other than floats are normalized, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, start);
}

}  // namespace

BaselineRenderer::BaselineRenderer()
    : plainShader_(GlShader::build("the plain shader", kPlainShader)),
      whiteTexture_(1, 1, kWhitePixel.data()) {
  std::vector<GLushort> indices;
  // The indices are the same for all batches and never change. Quad 1, for example, gets 4, 5, 6,
  // 4, 6, 7.
  for (size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
    for (const GLushort corner : kQuadTriangles) indices.push_back(quad * 4 + corner);
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &vertexBuffer_);
}

BaselineRenderer::~BaselineRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void BaselineRenderer::beginFrame(Size pixels, const Rect& visible) {
  pixels_ = pixels;
  visible_ = visible;
  counts_ = {};
  covered_.reset(pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // Must come before the attributes are described, as each glVertexAttribPointer call ties its
  // attribute to the buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  describeAttribute(GlShader::kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  describeAttribute(GlShader::kTexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texCoord));
  describeAttribute(GlShader::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  glEnable(GL_BLEND);
  // The alpha factors keep what the frame already has, so its alpha stays at the 1 it is cleared
  // to.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glClearColor(0, 0, 0, 1);
  glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
  glClear(GL_COLOR_BUFFER_BIT);
}

// A shader that adds nothing draws what the plain one does, so only a flashing sprite needs its own batch.
BaselineRenderer::Material BaselineRenderer::materialOf(const Quad& quad) const {
  const auto* texture = quad.texture ? static_cast<const GlTexture*>(quad.texture) : &whiteTexture_;
  const auto [red, green, blue, alpha] = quad.additiveColor;
  // The additive colour's alpha is dropped here along with the shader, so such quads compare equal
  // and share a batch.
  if (!quad.shader || (red == 0 && green == 0 && blue == 0)) return {texture, plainShader_.get()};
  return {texture, static_cast<const GlShader*>(quad.shader), quad.additiveColor};
}

// An upright picture is put on whole pixels. Between them its edge would sample its neighbour in the sheet,
// and a map would show seams.
std::array<Vec2, 4> BaselineRenderer::pixelCornersOf(const Quad& quad) const {
  const bool snaps = quad.texture && isUpright(quad.corners);
  std::array<Vec2, 4> corners = quad.corners;
  for (Vec2& corner : corners) {
    // With 800 design points shown on 1024 pixels from an origin of 100, an x of 300 becomes 200 *
    // 1.28 = 256.
    corner = {(corner.x - visible_.origin.x) * (pixels_.width / visible_.size.width),
              (corner.y - visible_.origin.y) * (pixels_.height / visible_.size.height)};
    if (snaps) corner = {snapToPixel(corner.x), snapToPixel(corner.y)};
  }
  return corners;
}

// Actors and shots come sorted by depth, and so with their sheets all mixed up. But the order only shows
// where quads overlap: a quad may join any batch that is not drawn before something that it covers.
BaselineRenderer::Batch& BaselineRenderer::batchFor(const Material& material, const Rect& area) {
  const auto takesIt = [&](const Batch& batch) {
    return batch.material == material && batch.vertices.size() < kMaxQuadsPerCall * 4;
  };
  // The search only goes forward. If the grid answers 1, a quad that matches batch 0 alone gets a
  // new batch at the end, since batch 0 is drawn too early.
  size_t index = covered_.lastBatchIn(area);
  while (index < batches_.size() && !takesIt(batches_[index])) ++index;
  if (index == batches_.size()) batches_.push_back({material});
  covered_.cover(area, index);
  return batches_[index];
}

void BaselineRenderer::draw(const Quad& quad) {
  const auto corners = pixelCornersOf(quad);
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  // Comes before the choice of a batch, so an unseen quad neither opens one nor covers any area.
  if (right <= 0 || left >= pixels_.width || top <= 0 || bottom >= pixels_.height) return;

  const Material material = materialOf(quad);
  auto& vertices = batchFor(material, {{left, bottom}, {right - left, top - bottom}}).vertices;

  const Rect& source = quad.source;
  const Size texels = material.texture->getSize();
  const std::array<Vec2, 4> sourceCorners{{{source.origin.x, source.maxY()},
                                           {source.maxX(), source.maxY()},
                                           {source.maxX(), source.origin.y},
                                           source.origin}};
  for (size_t i = 0; i < corners.size(); ++i) {
    // Pixels become clip coordinates from -1 to 1: on a width of 1024, 256 gives 256 * 2 / 1024 -
    // 1 = -0.5.
    vertices.push_back({{corners[i].x * 2 / pixels_.width - 1, corners[i].y * 2 / pixels_.height - 1},
                        {sourceCorners[i].x / texels.width, sourceCorners[i].y / texels.height},
                        {quad.color.r, quad.color.g, quad.color.b, quad.opacity}});
  }
}

void BaselineRenderer::flush() {
  for (const auto& [material, vertices] : batches_) {
    const int quads = static_cast<int>(vertices.size() / 4);
    material.texture->bind();
    material.shader->use(material.additiveColor);
    // New data for the same buffer object leaves the attributes described in beginFrame() valid.
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, quads * kQuadTriangles.size(), GL_UNSIGNED_SHORT, nullptr);
    ++counts_.drawCalls;
    counts_.quads += quads;
  }
  batches_.clear();
  // The grid holds indices into batches_, so the two have to be emptied together.
  covered_.reset(pixels_);
}

}  // namespace bench
