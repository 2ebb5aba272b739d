/*
 * Keeps GPU copies of meshes, textures and render textures, looked up by the source object's id
 * and refreshed when its version differs from the one last stored. Mesh, Texture and Target create
 * the GL objects on first use, so a draw can ask for them without an earlier upload. The entries
 * hold weak pointers, and CollectGarbage frees those whose source has gone. BindTexture skips
 * redundant binds through boundTextures_, so code here that binds or deletes textures behind its
 * back must reset that cache.
 */
#include <algorithm>

#include "platform/base/log.h"
#include "platform/gl/gl_renderer.h"
#include "platform/render/color_space.h"

namespace cw {
namespace {

// Deletes a vertex array with its vertex and index buffers and zeroes the names.
void DeleteVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  vao = vbo = ibo = 0;
}

// Erases the entries whose source (mesh, texture, render texture) is gone, releasing them first.
template <class Map, class Release>
void DropExpired(Map& map, const Release& release) {
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.source.expired()) {
      release(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

// Interleaved vertex: position 3, normal 3, uv 2, colour 4.
constexpr int kVertexFloats = 12;
// 12 floats of 4 bytes make 48 bytes from one vertex to the next.
constexpr GLsizei kVertexStride = kVertexFloats * sizeof(float);

// The mipmapped filters may only be used when the levels exist, since a texture lacking them is
// incomplete and does not sample properly. Modes other than Point and Trilinear blend within one
// level but not between levels.
GLint MinFilter(FilterMode mode, bool mipmaps) {
  if (mode == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (!mipmaps) return GL_LINEAR;
  return mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

// --- resources -------------------------------------------------------------------------------

void GlRenderer::UploadMesh(const std::shared_ptr<const cw::Mesh>& mesh) {
  // Does the look-up a draw would do, so the transfer happens now; the returned entry is not
  // needed.
  Mesh(mesh);
}

// Returns null for a missing or empty mesh, so callers must check. The pointer survives later
// insertions into the map, but not the erasure of its entry by CollectGarbage.
GlRenderer::GpuMesh* GlRenderer::Mesh(const std::shared_ptr<const cw::Mesh>& mesh) {
  if (!mesh || mesh->vertexCount() == 0) return nullptr;
  GpuMesh& g = meshes_[mesh->id()];
  if (g.vao == 0) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // The vertex array remembers this index buffer binding, and the attribute calls below record
    // the vertex buffer bound at that moment. Both must therefore be bound after the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    const GLint sizes[4] = {3, 3, 2, 4};
    // Counted in floats: the attributes start at 0, 3, 6 and 8, which is 0, 12, 24 and 32 bytes.
    // The order must match the v[] writes further down.
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, kVertexStride,
                            reinterpret_cast<void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(sizes[a]);
    }
    glBindVertexArray(0);
    g.source = mesh;
  }
  if (g.version == mesh->version()) return &g;

  const std::size_t n = mesh->vertexCount();
  const auto& positions = mesh->vertices();
  const auto& normals = mesh->normals();
  const auto& uv = mesh->uv();
  const auto& colors = mesh->colors();
  std::vector<float>& data = vertexScratch_;
  // Only some vertices changed since this buffer was filled: send just those.
  const std::optional<cw::Mesh::VertexRange> changed = mesh->changedVertices();
  // A partial update needs a buffer that was filled before, is no older than the version the range
  // counts from, and holds the same number of vertices. Otherwise data outside the range could be
  // stale or the store the wrong size.
  const bool partial = changed && g.version != 0 && g.version >= changed->sinceVersion &&
                       g.vertexCount == n && changed->end <= n;
  const std::size_t first = partial ? changed->first : 0;
  const std::size_t end = partial ? changed->end : n;
  // The scratch vector holds just the vertices being sent, so the loop indexes it relative to
  // first while reading the mesh by absolute index.
  data.resize((end - first) * kVertexFloats);
  for (std::size_t i = first; i < end; ++i) {
    float* v = &data[(i - first) * kVertexFloats];
    const Vec3 p = positions[i];
    // Missing attributes get neutral values: a normal pointing up, a zero uv and white, which is
    // the same in sRGB and linear light.
    const Vec3 nrm = normals.empty() ? Vec3(0.0f, 1.0f, 0.0f) : normals[i];
    const Vec2 t = uv.empty() ? Vec2(0.0f) : uv[i];
    // Vertex colours are authored in sRGB like every other colour.
    const Color c = colors.empty() ? Color::white() : SrgbToLinear(colors[i]);
    v[0] = p.x, v[1] = p.y, v[2] = p.z;
    v[3] = nrm.x, v[4] = nrm.y, v[5] = nrm.z;
    v[6] = t.x, v[7] = t.y;
    v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
  }
  if (partial) {
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // Vertices 10 to 13 (first 10, end 14) go to byte offset 10 * 12 * 4 = 480 and take 192 bytes.
    // The index buffer is left as it is.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * kVertexFloats * sizeof(float)),
                    static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    g.version = mesh->version();
    mesh->AcknowledgeUpload();
    ++meshUploads_;
    meshVerticesUploaded_ += end - first;
    return &g;
  }
  const GLenum usage = mesh->isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // The index buffer binding belongs to the vertex array, so binding that makes the index upload
  // below land in this mesh's buffer. The vertex buffer binding does not, hence the explicit bind.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               usage);
  const auto& indices = mesh->triangles();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               usage);
  glBindVertexArray(0);
  g.version = mesh->version();
  g.vertexCount = n;
  mesh->AcknowledgeUpload();
  ++meshUploads_;
  meshVerticesUploaded_ += n;
  return &g;
}

void GlRenderer::UploadTexture(const std::shared_ptr<Texture2D>& texture) {
  Texture(texture);
}

// A null texture gives the 1x1 white one, so a material without a texture samples plain white.
GLuint GlRenderer::Texture(const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return whiteTexture_;
  GpuTexture& g = textures_[texture->id()];
  if (g.id == 0) {
    glGenTextures(1, &g.id);
    g.source = texture;
  }
  if (g.version == texture->version()) return g.id;
  // Binds on whichever unit happens to be active, without going through BindTexture; that is why
  // the cache is reset below.
  glBindTexture(GL_TEXTURE_2D, g.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Texture2D rows are bottom-up, which is what OpenGL expects. Their colours are sRGB; the
  // GPU decodes to linear light on sampling (alpha stays linear).
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, texture->width(), texture->height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->GetRawTextureData().data());
  // Wrap and filter modes are sent together with the pixels, so they too are read when the version
  // differs.
  const GLint wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  MinFilter(texture->filterMode, texture->mipmaps));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  // Has to follow the upload of level 0, from which the smaller levels are computed.
  if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // The unit cache no longer knows what is bound where.
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  g.version = texture->version();
  ++textureUploads_;
  return g.id;
}

// Returns a target whose size and attachments match the current version. A new version, such as
// after a resize, throws away the old GL objects and contents and starts again from a cleared
// target.
GlRenderer::GpuTarget* GlRenderer::Target(const std::shared_ptr<RenderTexture>& target) {
  GpuTarget& g = targets_[target->id()];
  g.source = target;
  if (g.fbo != 0 && g.version == target->version()) return &g;
  // Made in the middle of a pass (a material samples it): put the pass's bindings back after.
  GLint previousFbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  if (g.fbo != 0) Release(g);
  g.width = target->width();
  g.height = target->height();
  g.version = target->version();
  glGenTextures(1, &g.color);
  glBindTexture(GL_TEXTURE_2D, g.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  const GLint filter = target->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  glGenFramebuffers(1, &g.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
  // A depth of 0 means no depth buffer, 1 to 23 gives 16 bits without stencil, and 24 or more
  // gives 24 bits with an 8-bit stencil.
  if (target->depth() > 0) {
    glGenRenderbuffers(1, &g.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
    const bool deep = target->depth() >= 24;
    glRenderbufferStorage(GL_RENDERBUFFER, deep ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16,
                          g.width, g.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                              deep ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, g.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GlBackend: render texture '" + target->name + "' cannot be drawn into");
  }
  // A new target starts transparent black.
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the write masks as well as the scissor, so a mask left off by an earlier draw
  // would keep old contents in the new target.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // 0 stands for no antialiasing. A request for 8 on a driver that allows 4 becomes 4; if the
  // limit leaves only 1, the last branch sets it back to 0.
  g.samples = target->antiAliasing() > 1 ? target->antiAliasing() : 0;
  if (g.samples > 0) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    g.samples = std::min(g.samples, static_cast<int>(maxSamples));
  }
  if (g.samples > 1) {
    glGenRenderbuffers(1, &g.msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, g.msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, g.samples, GL_SRGB8_ALPHA8, g.width,
                                     g.height);
    glGenFramebuffers(1, &g.msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g.msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g.msColor);
    if (target->depth() > 0) {
      const bool deep = target->depth() >= 24;
      glGenRenderbuffers(1, &g.msDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, g.msDepth);
      // Colour and depth must have the same sample count, or the framebuffer is incomplete.
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, g.samples,
                                       deep ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, g.width,
                                       g.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                                deep ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                GL_RENDERBUFFER, g.msDepth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Drawn without antialiasing rather than not at all.
      Debug::LogWarning("GlBackend: render texture '" + target->name +
                        "' cannot be antialiased; drawing it without");
      glDeleteFramebuffers(1, &g.msFbo);
      glDeleteRenderbuffers(1, &g.msColor);
      glDeleteRenderbuffers(1, &g.msDepth);
      // With msFbo back at 0, drawFbo() picks the plain framebuffer, which is already complete
      // with its own depth buffer.
      g.msFbo = g.msColor = g.msDepth = 0;
      g.samples = 0;
    } else {
      // The clear colour, masks and disabled scissor from the first clear still apply, so both
      // framebuffers start out alike.
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
  } else {
    g.samples = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
  if (scissor) glEnable(GL_SCISSOR_TEST);
  // The write masks were changed above, so what the pass remembers of its last draw state no
  // longer holds and must be set again.
  stateValid_ = false;
  return &g;
}

// Looks up without creating or refreshing anything. The entry may belong to an older version, so a
// caller that needs current contents has to compare versions, as ReadPixels does.
GlRenderer::GpuTarget* GlRenderer::FindTarget(const RenderTexture& target) {
  auto it = targets_.find(target.id());
  if (it == targets_.end() || it->second.fbo == 0) return nullptr;
  return &it->second;
}

void GlRenderer::Release(GpuMesh& mesh) {
  DeleteVertexArray(mesh.vao, mesh.vbo, mesh.ibo);
}

// The zeroed name marks the entry as empty, so a later look-up would generate a new texture.
void GlRenderer::Release(GpuTexture& texture) {
  glDeleteTextures(1, &texture.id);
  texture.id = 0;
}

// OpenGL ignores deletion of the name 0, so targets without depth or multisampling need no special
// case. An fbo of 0 afterwards tells Target and FindTarget that nothing is there.
void GlRenderer::Release(GpuTarget& target) {
  glDeleteFramebuffers(1, &target.fbo);
  glDeleteTextures(1, &target.color);
  glDeleteRenderbuffers(1, &target.depth);
  glDeleteFramebuffers(1, &target.msFbo);
  glDeleteRenderbuffers(1, &target.msColor);
  glDeleteRenderbuffers(1, &target.msDepth);
  target.fbo = target.color = target.depth = 0;
  target.msFbo = target.msColor = target.msDepth = 0;
  target.samples = 0;
}

void GlRenderer::CollectGarbage() {
  // The generic lambda picks the Release overload that fits each map's entry type.
  const auto release = [](auto& entry) { Release(entry); };
  DropExpired(meshes_, release);
  DropExpired(textures_, release);
  DropExpired(targets_, release);
  // OpenGL may hand a deleted name out again. A stale cache entry would then make BindTexture take
  // the new texture for one already bound.
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
}

// Units beyond the cache, which Init sizes from the driver's limit with at most 64 entries, are
// ignored. A negative unit turns into a huge index and is ignored as well.
void GlRenderer::BindTexture(int unit, GLuint texture) {
  const auto u = static_cast<std::size_t>(unit);
  if (u >= boundTextures_.size()) return;
  if (boundTextures_[u] == texture) return;
  // The active unit stays changed afterwards, so other code must not assume unit 0.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  boundTextures_[u] = texture;
}

}  // namespace cw
