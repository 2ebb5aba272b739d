/*
 * Draws camera passes and UI lists with OpenGL and reads finished pixels back. Meshes, textures
 * and render targets get GPU copies on first use, kept in maps by id and refreshed when their
 * version differs; copies whose source is gone are swept out at intervals. BeginFrame clears the
 * window, so it comes before the frame's DrawPass and DrawUi calls, and EndFrame closes the frame.
 * DrawPass steps a serial number that programs compare with their own to tell which uniforms are
 * stale. The GL context must be current throughout, and code that changes render state or texture
 * bindings directly must also reset the matching cache.
 */
#include "platform/gl/gl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/io/image_io.h"
#include "platform/base/log.h"
#include "platform/render/shader.h"

namespace cw {
namespace {

// Deletes a vertex array with its vertex and index buffers and zeroes the names.
void DeleteVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
  // OpenGL ignores the name 0 in its delete calls, so an entry that was never set up can pass
  // through here.
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  vao = vbo = ibo = 0;
}

// Erases the entries whose source (mesh, texture, render texture) is gone, releasing them first.
template <class Map, class Release>
void DropExpired(Map& map, const Release& release) {
  // Erasing invalidates the iterator, so the loop continues from the one erase returns and steps
  // forward only when the entry is kept.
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
// 12 floats of 4 bytes, 48 bytes per vertex. The attribute sizes and the packing loop in Mesh must
// agree with this layout.
constexpr GLsizei kVertexStride = kVertexFloats * sizeof(float);
// Frames between sweeps for GPU copies of freed meshes and textures.
constexpr std::uint64_t kGarbageInterval = 120;

// The name serves twice in BuildVariant: as a #define for the shader and as part of the program's
// cache key. The last return covers a value outside the enum.
const char* ModeDefine(RenderMode mode) {
  switch (mode) {
    case RenderMode::Opaque:
      return "CW_MODE_OPAQUE";
    case RenderMode::Cutout:
      return "CW_MODE_CUTOUT";
    case RenderMode::Transparent:
      return "CW_MODE_TRANSPARENT";
    case RenderMode::Premultiply:
      return "CW_MODE_PREMULTIPLY";
    case RenderMode::Additive:
      return "CW_MODE_ADDITIVE";
  }
  return "CW_MODE_OPAQUE";
}

// Stands in for a material whose shader is unknown or does not compile. The cw_ names are declared
// by MaterialPrelude, so this source cannot be built on its own. The fragment half paints plain
// magenta.
constexpr const char* kErrorVertex = R"(
void main() { gl_Position = cw_MatrixVP * (cw_ObjectToWorld * vec4(cw_Position, 1.0)); }
)";
constexpr const char* kErrorFragment = R"(
void main() { cw_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// Makes a triangle from the vertex number alone: (-1,-1), (3,-1) and (-1,3). It covers the whole
// -1 to 1 square, so no vertex buffer is needed and there is no diagonal seam.
constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 v_Ndc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_Ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";
constexpr const char* kSkyFragment = R"(#version 330 core
uniform mat4 u_InverseViewProjection;
uniform vec3 u_Camera;
uniform int u_Gradient;
uniform int u_Orthographic;
uniform vec4 u_Solid;
uniform vec4 u_Top;
uniform vec4 u_Horizon;
uniform vec4 u_Bottom;
in vec2 v_Ndc;
out vec4 o_Color;
void main() {
  vec3 c = u_Solid.rgb;
  if (u_Gradient != 0) {
    float h;
    if (u_Orthographic != 0) {
      h = v_Ndc.y * 0.5;
    } else {
      vec4 far = u_InverseViewProjection * vec4(v_Ndc, 1.0, 1.0);
      h = normalize(far.xyz / far.w - u_Camera).y;
    }
    if (h >= 0.0) {
      c = mix(u_Horizon.rgb, u_Top.rgb, pow(clamp(h, 0.0, 1.0), 0.6));
    } else {
      c = mix(u_Horizon.rgb, u_Bottom.rgb, clamp(-h * 3.0, 0.0, 1.0));
    }
  }
  o_Color = vec4(c, 1.0);
}
)";

// Turns pixels into clip space without flipping y, so y = 0 is the bottom edge. On a screen 800
// wide, x = 400 gives 0 and x = 800 gives 1.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_Screen;
out vec2 v_UV;
out vec4 v_Color;
void main() {
  v_UV = a_UV;
  v_Color = a_Color;
  gl_Position = vec4(a_Position / u_Screen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// With u_AlphaOnly the texture's rgb is ignored and its alpha only scales the vertex alpha, so the
// colour comes wholly from the vertices.
constexpr const char* kUiFragment = R"(#version 330 core
uniform sampler2D u_Texture;
uniform int u_AlphaOnly;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
void main() {
  vec4 t = texture(u_Texture, v_UV);
  o_Color = u_AlphaOnly != 0 ? vec4(v_Color.rgb, v_Color.a * t.a) : v_Color * t;
}
)";

static_assert(sizeof(UiVertex) == 8 * sizeof(float), "UiVertex is drawn straight from memory");
static_assert(kMaxLightsPerDraw == 6, "CW_MAX_LIGHTS in the shader prelude and GlProgram::lights");

// A texture without mipmaps must not get a mipmap filter: OpenGL treats it as incomplete and does
// not sample its image.
GLint MinFilter(FilterMode mode, bool mipmaps) {
  if (mode == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (!mipmaps) return GL_LINEAR;
  return mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

// --- set-up ----------------------------------------------------------------------------------

std::unique_ptr<GlBackend> GlBackend::Create(std::string* error) {
  // Gives null when Init fails, with the reason in error if the caller passed one.
  std::unique_ptr<GlBackend> backend(new GlBackend());
  if (!backend->Init(error)) return nullptr;
  return backend;
}

bool GlBackend::Init(std::string* error) {
  // The number is major * 10 + minor, so 33 means 3.3. OpenGL ES contexts are turned away whatever
  // their version.
  const int version = epoxy_gl_version();
  if (version < 33 || epoxy_is_desktop_gl() == 0) {
    if (error != nullptr) {
      *error = "OpenGL 3.3 core is needed; the context offers " + std::to_string(version / 10) +
               "." + std::to_string(version % 10);
    }
    return false;
  }
  const auto* glVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  description_ = std::string(glVersion != nullptr ? glVersion : "?") + " / " +
                 (renderer != nullptr ? renderer : "?");

  std::string log;
  errorProgram_ =
      GlProgram::Build(MaterialPrelude(true, "#define CW_MODE_OPAQUE 1\n"), kErrorVertex,
                       MaterialPrelude(false, "#define CW_MODE_OPAQUE 1\n"), kErrorFragment, &log);
  // Each program is built only if the one before succeeded, so testing uiProgram_ alone covers all
  // three and log holds the first failure.
  if (errorProgram_) skyProgram_ = GlProgram::Build("", kSkyVertex, "", kSkyFragment, &log);
  if (skyProgram_) uiProgram_ = GlProgram::Build("", kUiVertex, "", kUiFragment, &log);
  if (!uiProgram_) {
    if (error != nullptr) *error = "the built-in shaders do not compile: " + log;
    return false;
  }

  // The core profile refuses to draw without a bound vertex array, even when the shader reads no
  // attributes, as the sky's does.
  glGenVertexArrays(1, &emptyVao_);

  // The UI's buffers are rewritten every frame; a few in turn so a write never waits for the
  // previous frame's drawing.
  for (UiBuffers& ui : ui_) {
    glGenVertexArrays(1, &ui.vao);
    glGenBuffers(1, &ui.vbo);
    glGenBuffers(1, &ui.ibo);
    // The vertex array remembers the index buffer bound while it is bound, so it has to come
    // first; DrawUi relies on this and never binds the index buffer itself.
    glBindVertexArray(ui.vao);
    glBindBuffer(GL_ARRAY_BUFFER, ui.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ui.ibo);
    glEnableVertexAttribArray(0);
    // Position at byte 0, uv at byte 8 and colour at byte 16 of each 32-byte vertex.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
  }
  glBindVertexArray(0);

  // White leaves a colour unchanged when multiplied, so this one pixel takes the place of a
  // missing texture and shaders need no untextured variant.
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);

  // 16 remains if the query writes nothing. The size set here is also the limit in BindTexture,
  // which ignores units past the end.
  GLint units = 16;
  glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
  boundTextures_.assign(static_cast<std::size_t>(std::clamp(units, 1, 64)), 0);
  return true;
}

// Makes GL calls, so the context has to be still alive and current when the backend is destroyed.
GlBackend::~GlBackend() {
  for (auto& [id, m] : meshes_) Release(m);
  for (auto& [id, t] : textures_) Release(t);
  for (auto& [id, t] : targets_) Release(t);
  programs_.clear();
  errorProgram_.reset();
  skyProgram_.reset();
  uiProgram_.reset();
  glDeleteVertexArrays(1, &emptyVao_);
  for (UiBuffers& ui : ui_) DeleteVertexArray(ui.vao, ui.vbo, ui.ibo);
  glDeleteTextures(1, &whiteTexture_);
}

// --- resources -------------------------------------------------------------------------------

void GlBackend::UploadMesh(const std::shared_ptr<const cw::Mesh>& mesh) {
  // Fills the cache ahead of the first draw; the returned entry is not needed.
  Mesh(mesh);
}

// Gives the GPU copy of a mesh, or null for a missing or empty one, which DrawItem takes as
// nothing to draw. Buffers and attribute layout are set up once per mesh, while the contents are
// sent again whenever the mesh's version differs from the one last uploaded. Changing vertex data
// without bumping the version therefore does not show.
GlBackend::GpuMesh* GlBackend::Mesh(const std::shared_ptr<const cw::Mesh>& mesh) {
  if (!mesh || mesh->vertexCount() == 0) return nullptr;
  GpuMesh& g = meshes_[mesh->id()];
  if (g.vao == 0) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    // The offsets run 0, 3, 6 and 8 floats, matching the order in which the packing loop below
    // writes v[0] to v[11].
    const GLint sizes[4] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, kVertexStride,
                            reinterpret_cast<void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(sizes[a]);
    }
    glBindVertexArray(0);
    // Tells CollectGarbage when the mesh is gone, without the cache keeping it alive.
    g.source = mesh;
  }
  if (g.version == mesh->version()) return &g;

  const std::size_t n = mesh->vertexCount();
  const auto& positions = mesh->vertices();
  const auto& normals = mesh->normals();
  const auto& uv = mesh->uv();
  const auto& colors = mesh->colors();
  std::vector<float> data(n * kVertexFloats);
  for (std::size_t i = 0; i < n; ++i) {
    float* v = &data[i * kVertexFloats];
    const Vec3 p = positions[i];
    // A missing array gets a neutral value: normal up, uv at the origin, colour white. An array
    // that is not empty is indexed for every vertex, so it must have as many entries as there are
    // positions.
    const Vec3 nrm = normals.empty() ? Vec3(0.0f, 1.0f, 0.0f) : normals[i];
    const Vec2 t = uv.empty() ? Vec2(0.0f) : uv[i];
    const Color c = colors.empty() ? Color::white() : colors[i];
    v[0] = p.x, v[1] = p.y, v[2] = p.z;
    v[3] = nrm.x, v[4] = nrm.y, v[5] = nrm.z;
    v[6] = t.x, v[7] = t.y;
    v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
  }
  const GLenum usage = mesh->isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // Binding the vertex array brings back its index buffer. The GL_ARRAY_BUFFER binding is not part
  // of that state, so the vertex buffer is bound by hand.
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
  ++meshUploads_;
  return &g;
}

void GlBackend::UploadTexture(const std::shared_ptr<Texture2D>& texture) {
  Texture(texture);
}

// Gives the GL name for a texture, uploading pixels and sampling settings when its version has
// changed. Filter, wrap and mipmap settings are applied only as part of an upload, so they follow
// the version as well. No texture gives the white pixel.
GLuint GlBackend::Texture(const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return whiteTexture_;
  GpuTexture& g = textures_[texture->id()];
  if (g.id == 0) {
    glGenTextures(1, &g.id);
    g.source = texture;
  }
  if (g.version == texture->version()) return g.id;
  glBindTexture(GL_TEXTURE_2D, g.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Texture2D rows are bottom-up, which is what OpenGL expects.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->GetRawTextureData().data());
  const GLint wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  MinFilter(texture->filterMode, texture->mipmaps));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  // Mipmaps are computed from level 0, so they are made after it is uploaded and again on each
  // later upload.
  if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // The unit cache no longer knows what is bound where.
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  g.version = texture->version();
  ++textureUploads_;
  return g.id;
}

// Gives the framebuffer for a render texture, building it on first use and again when its version
// changes. The pointer must not be null. A rebuild loses the earlier picture, since the old
// objects are released and the new ones cleared.
GlBackend::GpuTarget* GlBackend::Target(const std::shared_ptr<RenderTexture>& target) {
  GpuTarget& g = targets_[target->id()];
  g.source = target;
  if (g.fbo != 0 && g.version == target->version()) return &g;
  // Made in the middle of a pass (a material samples it): put the pass's bindings back after.
  GLint previousFbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
  // The pass's scissor rectangle would confine the clear below to part of the new target, so
  // scissoring is switched off for it and restored afterwards.
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  if (g.fbo != 0) Release(g);
  g.width = target->width();
  g.height = target->height();
  g.version = target->version();
  glGenTextures(1, &g.color);
  glBindTexture(GL_TEXTURE_2D, g.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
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
  if (target->depth() > 0) {
    glGenRenderbuffers(1, &g.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
    // From 24 bits up the buffer also carries stencil and needs the combined attachment point; a
    // depth of 16 gets a plain 16-bit depth buffer without stencil.
    const bool deep = target->depth() >= 24;
    glRenderbufferStorage(GL_RENDERBUFFER, deep ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16,
                          g.width, g.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                              deep ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, g.depth);
  }
  // An incomplete framebuffer is reported but still returned, so callers get an entry either way.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("GlBackend: render texture '" + target->name + "' cannot be drawn into");
  }
  // A new target starts transparent black.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
  if (scissor) glEnable(GL_SCISSOR_TEST);
  // The depth mask was changed above, so the next ApplyState has to set everything again.
  stateValid_ = false;
  return &g;
}

// Looks up without creating, unlike Target, so ReadPixels can tell whether a target has been made
// yet.
GlBackend::GpuTarget* GlBackend::FindTarget(const RenderTexture& target) {
  auto it = targets_.find(target.id());
  if (it == targets_.end() || it->second.fbo == 0) return nullptr;
  return &it->second;
}

// --- programs ----------------------------------------------------------------------------------

GlProgram* GlBackend::ProgramFor(const Material& material) {
  // Two-step lookup: each material remembers its last program, and only when its variant or the
  // shader registry has changed does BuildVariant search by key.
  const std::uint64_t registry = ShaderRegistry::version();
  if (registry != registryVersion_) {
    // A shader was added or replaced: compile everything again on use.
    registryVersion_ = registry;
    // The material entries hold plain pointers into programs_, so both have to be emptied
    // together. Clearing the failures gives corrected shaders another try.
    materialPrograms_.clear();
    programs_.clear();
    failedPrograms_.clear();
  }
  MaterialProgram& entry = materialPrograms_[material.id()];
  if (entry.program != nullptr && entry.variantVersion == material.variantVersion() &&
      entry.registryVersion == registry) {
    return entry.program;
  }
  // The error program is remembered in the same way, so a broken material is not looked up again
  // on each draw.
  entry.program = BuildVariant(material);
  entry.variantVersion = material.variantVersion();
  entry.registryVersion = registry;
  if (materialPrograms_.size() > 8192) {
    // Entries of long-gone materials; the live ones find their programs again.
    GlProgram* program = entry.program;
    materialPrograms_.clear();
    return program;
  }
  return entry.program;
}

// Finds or compiles the program for a shader, render mode and keyword set. A Cutout material using
// shader Wax with keyword GLOSS gets the key Wax|CW_MODE_CUTOUT|GLOSS and one #define for each of
// the last two. Materials with equal keys share a program, and the result is never null because
// failures give the error program.
GlProgram* GlBackend::BuildVariant(const Material& material) {
  std::string defines = std::string("#define ") + ModeDefine(material.renderMode()) + " 1\n";
  std::string key = material.shaderName() + "|" + ModeDefine(material.renderMode());
  for (const std::string& k : material.keywords()) {
    defines += "#define " + k + " 1\n";
    key += "|" + k;
  }
  auto found = programs_.find(key);
  if (found != programs_.end()) return found->second.get();
  // Known failures leave here, so a broken shader is compiled and logged once and not on every
  // lookup.
  if (failedPrograms_.count(key) != 0) return errorProgram_.get();

  const ShaderDesc* desc = ShaderRegistry::Find(material.shaderName());
  if (desc == nullptr) {
    failedPrograms_[key] = "no such shader";
    Debug::LogError("GlBackend: material '" + material.name + "' uses the unknown shader '" +
                    material.shaderName() + "'");
    return errorProgram_.get();
  }
  std::string log;
  std::unique_ptr<GlProgram> program =
      GlProgram::Build(MaterialPrelude(true, defines), desc->vertexSource,
                       MaterialPrelude(false, defines), desc->fragmentSource, &log);
  if (!program) {
    failedPrograms_[key] = log;
    Debug::LogError("GlBackend: shader '" + desc->name + "' does not compile: " + log);
    return errorProgram_.get();
  }
  // Taken before the move. The program object itself stays where it is when its owner moves into
  // the map, so the pointer stays good until programs_ is cleared.
  GlProgram* raw = program.get();
  programs_.emplace(std::move(key), std::move(program));
  return raw;
}

// --- drawing -----------------------------------------------------------------------------------

void GlBackend::BeginFrame(int screenWidth, int screenHeight) {
  ++frame_;
  // A minimised window can report a size of 0; at least 1 keeps later sizes usable.
  screenWidth_ = std::max(1, screenWidth);
  screenHeight_ = std::max(1, screenHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth_, screenHeight_);
  // glClear obeys the scissor rectangle and the write masks, which earlier drawing may have left
  // restricted, so all are opened before clearing.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlBackend::EndFrame() {
  glBindVertexArray(0);
  glUseProgram(0);
  // Sweeping walks all three maps, so it runs on every 120th frame only; the copy of a freed mesh
  // can linger until then.
  if (frame_ % kGarbageInterval == 0) CollectGarbage();
}

void GlBackend::Release(GpuMesh& mesh) {
  DeleteVertexArray(mesh.vao, mesh.vbo, mesh.ibo);
}

void GlBackend::Release(GpuTexture& texture) {
  glDeleteTextures(1, &texture.id);
  texture.id = 0;
}

// The zeroed fbo is what marks a target as not made, both for Target and for FindTarget.
void GlBackend::Release(GpuTarget& target) {
  glDeleteFramebuffers(1, &target.fbo);
  glDeleteTextures(1, &target.color);
  glDeleteRenderbuffers(1, &target.depth);
  target.fbo = target.color = target.depth = 0;
}

void GlBackend::CollectGarbage() {
  const auto release = [](auto& entry) { Release(entry); };
  DropExpired(meshes_, release);
  DropExpired(textures_, release);
  DropExpired(targets_, release);
  // OpenGL may hand a deleted name to a new texture. A stale cache entry would then match the new
  // one and BindTexture would skip a bind that is needed.
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
}

// Skips the GL calls when the unit is already recorded as holding this texture. Resetting an entry
// to 0 makes the next bind of a real texture go through.
void GlBackend::BindTexture(int unit, GLuint texture) {
  const auto u = static_cast<std::size_t>(unit);
  if (u >= boundTextures_.size()) return;
  if (boundTextures_[u] == texture) return;
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  boundTextures_[u] = texture;
}

void GlBackend::BindTarget(const CameraPass& pass) {
  // Remembered so SetMaterialUniforms can spot a material that samples the target being drawn
  // into.
  currentTarget_ = pass.target.get();
  GLuint fbo = 0;
  if (pass.target) {
    // Called before the bind below, since building a target ends by putting back the framebuffer
    // that was bound before.
    GpuTarget* t = Target(pass.target);
    fbo = t->fbo;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  const auto& v = pass.viewport;
  glViewport(v[0], v[1], v[2], v[3]);
  // The viewport does not limit glClear. The scissor does, so a camera covering part of the target
  // leaves the rest of the picture alone.
  glScissor(v[0], v[1], v[2], v[3]);
  glEnable(GL_SCISSOR_TEST);
}

void GlBackend::Clear(const CameraPass& pass) {
  // A transparent draw in an earlier pass may have left depth writes off, and glClear would then
  // leave the depth buffer untouched.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  switch (pass.clearFlags) {
    case CameraClearFlags::SolidColor: {
      const Color c = pass.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Skybox:
      // Colour is not cleared, because the sky triangle overwrites every pixel of the viewport.
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      DrawSky(pass);
      break;
    case CameraClearFlags::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

// Also serves the single-colour sky: with u_Gradient at 0 the shader outputs u_Solid alone.
void GlBackend::DrawSky(const CameraPass& pass) {
  const RenderSettingsState& s = pass.settings;
  GlProgram& p = *skyProgram_;
  glUseProgram(p.id());
  // Lets the shader turn a screen position back into a world point on the far plane, from which it
  // gets the ray's direction.
  const Mat4 inverse = glm::inverse(pass.viewProjection);
  glUniformMatrix4fv(p.Location("u_InverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(p.Location("u_Camera"), 1, glm::value_ptr(pass.cameraPosition));
  glUniform1i(p.Location("u_Gradient"), s.skyMode == SkyMode::Gradient ? 1 : 0);
  glUniform1i(p.Location("u_Orthographic"), pass.orthographic ? 1 : 0);
  auto color = [&p](const char* name, Color c) {
    glUniform4f(p.Location(name), c.r, c.g, c.b, c.a);
  };
  color("u_Solid", s.skyColor);
  color("u_Top", s.skyTopColor);
  color("u_Horizon", s.skyHorizonColor);
  color("u_Bottom", s.skyBottomColor);
  // Drawn before the meshes and without touching depth, so every later mesh can cover it. These
  // switches bypass ApplyState, which is why DrawPass marks the cached state invalid after Clear.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Sets only what differs from the previous draw. When stateValid_ is false nothing is assumed, and
// depth, winding, blending and culling are all set.
void GlBackend::ApplyState(RenderMode mode, CullMode cull) {
  if (stateValid_ && mode == stateMode_ && cull == stateCull_) return;
  if (!stateValid_) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Mesh front faces have cross(b - a, c - a) pointing outwards. View space is left-handed
    // (the camera looks along +Z with +X to the right), so those faces appear clockwise on
    // screen.
    glFrontFace(GL_CW);
  }
  if (!stateValid_ || mode != stateMode_) {
    switch (mode) {
      // Both write depth and do not blend; they differ only in the define their shader is compiled
      // with.
      case RenderMode::Opaque:
      case RenderMode::Cutout:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
      case RenderMode::Transparent:
        glEnable(GL_BLEND);
        // Alpha has its own factors so coverage builds up properly in a render texture: 0.5 over
        // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
      case RenderMode::Premultiply:
        glEnable(GL_BLEND);
        // The source factor is 1 because the shader's colour is expected to be multiplied by its
        // alpha already.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
      case RenderMode::Additive:
        glEnable(GL_BLEND);
        // Adds colour and keeps the target's alpha as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
  }
  if (!stateValid_ || cull != stateCull_) {
    switch (cull) {
      case CullMode::Back:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        break;
      case CullMode::Front:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        break;
      case CullMode::Off:
        glDisable(GL_CULL_FACE);
        break;
    }
  }
  stateValid_ = true;
  stateMode_ = mode;
  stateCull_ = cull;
}

// Uniform values stay with their program, so each program needs these once per pass, at its first
// draw. The program must be in use when this is called.
void GlBackend::SetPassUniforms(GlProgram& program, const CameraPass& pass) {
  const GlProgram::Builtins& b = program.builtins();
  glUniformMatrix4fv(b.matrixV, 1, GL_FALSE, glm::value_ptr(pass.view));
  glUniformMatrix4fv(b.matrixP, 1, GL_FALSE, glm::value_ptr(pass.projection));
  glUniformMatrix4fv(b.matrixVP, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
  glUniform3fv(b.cameraPosition, 1, glm::value_ptr(pass.cameraPosition));
  glUniform1f(b.time, pass.time);
  const Color a = pass.settings.ambientLight;
  glUniform4f(b.ambient, a.r, a.g, a.b, a.a);
  glUniform1i(b.fogOn, pass.settings.fog ? 1 : 0);
  const Color f = pass.settings.fogColor;
  glUniform4f(b.fogColor, f.r, f.g, f.b, f.a);
  glUniform1f(b.fogDensity, pass.settings.fogDensity);
  program.passSerial = passSerial_;
  // Forgets the last material, so the next draw sends its values in full.
  program.materialId = 0;
}

void GlBackend::SetLights(GlProgram& program, const CameraPass& pass, const cw::DrawItem& item) {
  const GlProgram::Builtins& b = program.builtins();
  // A negative location means the program has no light count uniform, so there is nothing to
  // light.
  if (b.lightCount < 0) return;
  // item.lights holds indices into pass.lights, so equal indices mean equal lights only within the
  // same pass; that is why the serial is compared too.
  if (program.lightsSerial == passSerial_ && program.lightCount == item.lightCount &&
      program.lights == item.lights) {
    return;
  }
  program.lightsSerial = passSerial_;
  program.lightCount = item.lightCount;
  program.lights = item.lights;
  std::array<Vec4, kMaxLightsPerDraw> position{}, color{}, spot{}, params{};
  const int count = std::min<int>(item.lightCount, kMaxLightsPerDraw);
  for (int i = 0; i < count; ++i) {
    const PassLight& l = pass.lights[item.lights[static_cast<std::size_t>(i)]];
    const auto k = static_cast<std::size_t>(i);
    color[k] = Vec4(l.color.r, l.color.g, l.color.b, 1.0f);
    // No cosine goes as low as -2, so this cannot be confused with the limit of a real cone.
    spot[k] = Vec4(0.0f, 0.0f, 0.0f, -2.0f);
    if (l.type == LightType::Directional) {
      // w = 0 marks a direction and w = 1, set below, a position. The vector is negated to point
      // towards the light, and params stays zero as there is no range.
      position[k] = Vec4(-Normalize(l.direction), 0.0f);
      continue;
    }
    position[k] = Vec4(l.position, 1.0f);
    const float range = std::max(l.range, 1e-4f);
    // A range of 10 is sent as 0.01. The lower bound on the range avoids dividing by zero.
    params[k].x = 1.0f / (range * range);
    if (l.type == LightType::Spot) {
      // A 60 degree spot has a half angle of 30, so its outer limit is cos 30, about 0.866, and
      // the inner one is cos 24, about 0.914.
      const float half = Clamp(l.spotAngle, 0.1f, 179.0f) * 0.5f * kDeg2Rad;
      spot[k] = Vec4(Normalize(l.direction), std::cos(half));
      params[k].y = std::cos(half * 0.8f);
    }
  }
  glUniform1i(b.lightCount, count);
  // All slots are sent; those past count hold zeros from the initialisation, not lights of an
  // earlier draw.
  glUniform4fv(b.lightPosition, kMaxLightsPerDraw, glm::value_ptr(position[0]));
  glUniform4fv(b.lightColor, kMaxLightsPerDraw, glm::value_ptr(color[0]));
  glUniform4fv(b.lightSpot, kMaxLightsPerDraw, glm::value_ptr(spot[0]));
  glUniform4fv(b.lightParams, kMaxLightsPerDraw, glm::value_ptr(params[0]));
}

void GlBackend::SetMaterialUniforms(GlProgram& program, const cw::DrawItem& item,
                                    const CameraPass&) {
  const Material& m = *item.material;
  // Plain values are sent again only for another material, main texture or pass. A material
  // changed between two of its draws within a pass would keep the earlier values if nothing else
  // used the program in between.
  const bool same = program.materialId == m.id() &&
                    program.materialTexture == item.mainTexture.get() &&
                    program.materialSerial == passSerial_;
  for (const GlProgram::MaterialUniform& u : program.materialUniforms()) {
    if (u.textureUnit >= 0) {
      // Texture units are shared by every program: bind on every draw.
      GLuint tex = whiteTexture_;
      // The texture given by the draw item goes before the material's own _MainTex.
      if (u.name == "_MainTex" && item.mainTexture) {
        tex = Texture(item.mainTexture);
      } else if (const MaterialTexture* t = m.FindTexture(u.name)) {
        if (const auto* t2d = std::get_if<std::shared_ptr<Texture2D>>(t)) {
          tex = Texture(*t2d);
        } else if (const auto* rt = std::get_if<std::shared_ptr<RenderTexture>>(t)) {
          // Sampling the texture being drawn into would read and write the same pixels.
          if (*rt && rt->get() != currentTarget_) tex = Target(*rt)->color;
        }
      }
      BindTexture(u.textureUnit, tex);
      continue;
    }
    if (same) continue;
    switch (u.type) {
      case GL_FLOAT:
        if (u.size > 1) {
          const std::span<const float> values = m.GetFloatArray(u.name);
          if (!values.empty()) {
            // Sends no more than both sides hold: for a uniform of 8 floats, 12 values send 8 and
            // 3 values send 3, leaving the others as they were. An empty array leaves the whole
            // uniform alone.
            glUniform1fv(u.location, std::min<GLint>(u.size, static_cast<GLint>(values.size())),
                         values.data());
          }
        } else {
          glUniform1f(u.location, m.GetFloat(u.name));
        }
        break;
      case GL_INT:
      case GL_BOOL:
        glUniform1i(u.location, m.GetInt(u.name));
        break;
      case GL_FLOAT_VEC4: {
        // A vec4 in the shader can be a colour or a vector in the material; the colour wins if
        // both have the name.
        auto c = m.colors().find(u.name);
        const Vec4 v = c != m.colors().end() ? c->second.ToVec4() : m.GetVector(u.name);
        glUniform4f(u.location, v.x, v.y, v.z, v.w);
        break;
      }
      case GL_FLOAT_VEC3: {
        const Vec4 v = m.GetVector(u.name);
        glUniform3f(u.location, v.x, v.y, v.z);
        break;
      }
      case GL_FLOAT_VEC2: {
        const Vec4 v = m.GetVector(u.name);
        glUniform2f(u.location, v.x, v.y);
        break;
      }
      default:
        break;
    }
  }
  program.materialId = m.id();
  program.materialTexture = item.mainTexture.get();
  program.materialSerial = passSerial_;
}

// Draws one submesh: finds the GPU mesh and program, sends the uniforms that are stale, sets the
// render state and draws. Items with no material, vertices or indices are skipped before any
// program is chosen.
void GlBackend::DrawItem(const CameraPass& pass, const cw::DrawItem& item) {
  if (item.material == nullptr) return;
  GpuMesh* gm = Mesh(item.mesh);
  if (gm == nullptr) return;
  const SubMesh sub = item.mesh->GetSubMesh(item.submesh);
  if (sub.indexCount == 0) return;
  GlProgram* program = ProgramFor(*item.material);
  const bool error = program == errorProgram_.get();
  if (program != currentProgram_) {
    // glUniform calls act on the program in use, so this comes before all the uniform calls below.
    glUseProgram(program->id());
    currentProgram_ = program;
  }
  if (program->passSerial != passSerial_) SetPassUniforms(*program, pass);

  const GlProgram::Builtins& b = program->builtins();
  glUniformMatrix4fv(b.objectToWorld, 1, GL_FALSE, glm::value_ptr(item.objectToWorld));
  if (b.normalMatrix >= 0) {
    // The inverse transpose keeps normals perpendicular under uneven scale. With x scaled by 2,
    // the slope (1,-1,0) becomes (2,-1,0) and its normal (1,1,0) becomes (0.5,1,0), and their dot
    // product is still 0. It is computed only if the shader uses it.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.objectToWorld)));
    glUniformMatrix3fv(b.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
  }
  glUniform4f(b.tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
  SetLights(*program, pass, item);
  if (!error) SetMaterialUniforms(*program, item, pass);
  // Last: making a render texture for a material may have changed state.
  ApplyState(error ? RenderMode::Opaque : item.material->renderMode(),
             error ? CullMode::Off : item.material->cullMode());

  glBindVertexArray(gm->vao);
  // With an index buffer bound the last argument is a byte offset: indexStart 6 becomes 24.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.indexStart) * sizeof(std::uint32_t)));
  ++drawCalls_;
}

void GlBackend::DrawPass(const CameraPass& pass) {
  // One step makes the pass, light and material uniforms of every program stale without visiting
  // them.
  ++passSerial_;
  // The sky, the UI and render-texture set-up change state behind the cache's back.
  stateValid_ = false;
  currentProgram_ = nullptr;
  BindTarget(pass);
  Clear(pass);
  stateValid_ = false;
  currentProgram_ = nullptr;
  // Items are drawn in the order given. Transparent ones depend on that order, as they blend over
  // what is there and write no depth.
  for (const cw::DrawItem& item : pass.items) DrawItem(pass, item);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  currentTarget_ = nullptr;
}

// Checks and joins all batches first, then uploads once and draws them in list order over the
// window, so later batches lie on top.
void GlBackend::DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) {
  screenWidth = std::max(1, screenWidth);
  screenHeight = std::max(1, screenHeight);
  // One upload for every batch; each batch draws its range with its own base vertex.
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  struct Range {
    std::size_t firstIndex, indexCount, baseVertex;
  };
  std::vector<Range> ranges(list.batches.size(), Range{0, 0, 0});
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const UiBatch& batch = list.batches[i];
    if (batch.indices.empty() || batch.vertices.empty()) continue;
    const std::size_t count = batch.vertices.size();
    // Indices count from the start of their own batch. One past the end would reach the vertices
    // of the next batch in the joined buffer, and the count must make whole triangles. A rejected
    // batch keeps its empty range, which the drawing loop skips.
    const bool valid = std::all_of(batch.indices.begin(), batch.indices.end(),
                                   [count](std::uint32_t index) { return index < count; }) &&
                       batch.indices.size() % 3 == 0;
    if (!valid) {
      Debug::LogError("GlBackend: a UI batch has indices past its vertices; it is not drawn");
      continue;
    }
    // Recorded before appending, so the current sizes are the starting points. After a first batch
    // of 4 vertices and 6 indices, the second gets firstIndex 6 and baseVertex 4.
    ranges[i] = {indices.size(), batch.indices.size(), vertices.size()};
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  }
  if (indices.empty()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  GlProgram& p = *uiProgram_;
  glUseProgram(p.id());
  glUniform2f(p.Location("u_Screen"), static_cast<float>(screenWidth),
              static_cast<float>(screenHeight));
  glUniform1i(p.Location("u_Texture"), 0);
  const GLint alphaOnly = p.Location("u_AlphaOnly");

  // Moves on to the set of buffers that was used longest ago.
  uiNext_ = (uiNext_ + 1) % ui_.size();
  const UiBuffers& buffers = ui_[uiNext_];
  glBindVertexArray(buffers.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STREAM_DRAW);

  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const UiBatch& batch = list.batches[i];
    const Range& r = ranges[i];
    if (r.indexCount == 0) continue;
    BindTexture(0, batch.texture ? Texture(batch.texture) : whiteTexture_);
    glUniform1i(alphaOnly, batch.alphaOnlyTexture && batch.texture ? 1 : 0);
    // clip is x, y, width and height; without a positive size the batch is not clipped. Edges
    // round outwards so partly covered pixels stay: x 10.4 with width 5.2 covers 10 to 16.
    if (batch.clip.z > 0.0f && batch.clip.w > 0.0f) {
      const int x0 = static_cast<int>(std::floor(batch.clip.x));
      const int y0 = static_cast<int>(std::floor(batch.clip.y));
      const int x1 = static_cast<int>(std::ceil(batch.clip.x + batch.clip.z));
      const int y1 = static_cast<int>(std::ceil(batch.clip.y + batch.clip.w));
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(r.firstIndex * sizeof(std::uint32_t)),
                             static_cast<GLint>(r.baseVertex));
    ++drawCalls_;
  }
  // Left on, the last batch's rectangle would limit whatever clears or draws next.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// Reads a render texture, or the window when target is null, into RGBA rows ordered from the top.
// Returns false if OpenGL reports an error while reading.
bool GlBackend::ReadPixels(const RenderTexture* target, CapturedImage& out) {
  int w = screenWidth_;
  int h = screenHeight_;
  if (target != nullptr) {
    GpuTarget* t = FindTarget(*target);
    if (t == nullptr || t->version != target->version()) {
      // Never drawn into (or resized since): its contents are a fresh, cleared target.
      std::shared_ptr<RenderTexture> owner;
      auto it = targets_.find(target->id());
      if (it != targets_.end()) owner = it->second.source.lock();
      // Without an entry there is no shared owner to build a target from, so the transparent black
      // it would start with is written directly.
      if (!owner) {
        out.width = target->width();
        out.height = target->height();
        out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
        return true;
      }
      t = Target(owner);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    w = t->width;
    h = t->height;
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The window is read from the back buffer, so this has to happen before the buffers are
    // swapped.
    glReadBuffer(GL_BACK);
  }
  // Empties errors left by earlier calls, so the check at the end speaks only for this read.
  while (glGetError() != GL_NO_ERROR) {
  }
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // OpenGL reads bottom-up.
  FlipRows(out.rgba, w, h);
  if (target == nullptr) {
    // The screen shows no transparency.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  }
  if (glGetError() != GL_NO_ERROR) {
    Debug::LogError("GlBackend: reading pixels back failed");
    return false;
  }
  return true;
}

}  // namespace cw
