/*
 * Draws a UI list over the default framebuffer. A first pass checks the batches and joins the
 * valid ones into one vertex and one index array, noting each batch's place in uiRanges_. Both
 * arrays are uploaded once, then a second pass draws the ranges in list order with their own
 * texture and clip rectangle.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/gl/gl_renderer.h"

namespace cw {

static_assert(sizeof(UiVertex) == 8 * sizeof(float), "UiVertex is drawn straight from memory");

void GlRenderer::DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) {
  screenWidth = std::max(1, screenWidth);
  screenHeight = std::max(1, screenHeight);
  // One upload for every batch; each batch draws its range with its own base vertex.
  ResolveScene();
  std::vector<UiVertex>& vertices = uiVertices_;
  std::vector<std::uint32_t>& indices = uiIndices_;
  vertices.clear();
  indices.clear();
  std::vector<UiRange>& ranges = uiRanges_;
  // Entries run parallel to list.batches; a skipped batch keeps an index count of 0, which the
  // draw loop tests.
  ranges.assign(list.batches.size(), UiRange{});
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const UiBatch& batch = list.batches[i];
    if (batch.indices.empty() || batch.vertices.empty()) continue;
    const std::size_t count = batch.vertices.size();
    // All batches share one vertex buffer, so an index past its own batch would pick up a
    // neighbour's vertices. With 4 vertices, only 0 to 3 pass.
    const bool valid = std::all_of(batch.indices.begin(), batch.indices.end(),
                                   [count](std::uint32_t index) { return index < count; }) &&
                       batch.indices.size() % 3 == 0;
    if (!valid) {
      Debug::LogError("GlBackend: a UI batch has indices past its vertices; it is not drawn");
      continue;
    }
    // Taken before the inserts, so the sizes are start positions: two quads of 4 vertices and 6
    // indices give {0, 6, 0} and {6, 6, 4}.
    ranges[i] = {indices.size(), batch.indices.size(), vertices.size()};
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  }
  if (indices.empty()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(output_.x, output_.y, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses GL_ONE so coverage adds up: 0.5 over 0.5 gives 0.75, where GL_SRC_ALPHA would give
  // 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  GlProgram& p = *uiProgram_;
  glUseProgram(p.id());
  glUniform2f(p.Location("u_Screen"), static_cast<float>(screenWidth),
              static_cast<float>(screenHeight));
  glUniform1i(p.Location("u_Texture"), 0);
  const GLint alphaOnly = p.Location("u_AlphaOnly");

  // Moves round the buffer sets, so with more than one, an upload avoids the set the previous draw
  // may still be reading.
  uiNext_ = (uiNext_ + 1) % ui_.size();
  const UiBuffers& buffers = ui_[uiNext_];
  // The element buffer binding belongs to the vertex array, so this must be bound before the index
  // upload.
  glBindVertexArray(buffers.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STREAM_DRAW);

  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const UiBatch& batch = list.batches[i];
    const UiRange& r = ranges[i];
    if (r.indexCount == 0) continue;
    BindTexture(0, batch.texture ? Texture(batch.texture) : whiteTexture_);
    glUniform1i(alphaOnly, batch.alphaOnlyTexture && batch.texture ? 1 : 0);
    if (batch.clip.z > 0.0f && batch.clip.w > 0.0f) {
      // Rounds outward so partly covered pixels stay: x 10.4 with width 5.2 spans 10 to 16.
      const int x0 = static_cast<int>(std::floor(batch.clip.x));
      const int y0 = static_cast<int>(std::floor(batch.clip.y));
      const int x1 = static_cast<int>(std::ceil(batch.clip.x + batch.clip.z));
      const int y1 = static_cast<int>(std::ceil(batch.clip.y + batch.clip.w));
      glEnable(GL_SCISSOR_TEST);
      glScissor(output_.x + x0, output_.y + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(r.firstIndex * sizeof(std::uint32_t)),
                             static_cast<GLint>(r.baseVertex));
    ++drawCalls_;
    triangles_ += r.indexCount / 3;
  }
  glDisable(GL_SCISSOR_TEST);
  // Depth writes go back on because a later depth clear would otherwise do nothing.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace cw
