#include "platform/gl/gl_renderer.h"

#include <algorithm>
#include <chrono>

#include "platform/base/log.h"
#include "platform/gl/gl_builtin_shaders.h"
#include "platform/io/image_io.h"

namespace cw {
namespace {

// Deletes a vertex array with its vertex and index buffers and zeroes the names.
void DeleteVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  vao = vbo = ibo = 0;
}

// Frames between sweeps for GPU copies of freed meshes and textures.
constexpr std::uint64_t kGarbageInterval = 120;

// GlProgram::lights has room for six entries, so a new limit has to be changed there and in the
// shader prelude together.
static_assert(kMaxLightsPerDraw == 6, "CW_MAX_LIGHTS in the shader prelude and GlProgram::lights");

// The window beside a portrait screen (sRGB as shown).
constexpr Color kBackdrop{0.11f, 0.085f, 0.095f, 1.0f};

// A frame that is not done after this long is not waited for any more (nanoseconds).
constexpr GLuint64 kFenceTimeout = 1'000'000'000;

}  // namespace

// --- set-up ----------------------------------------------------------------------------------

std::unique_ptr<GlBackend> GlBackend::Create(std::string* error) {
  auto backend = std::make_unique<GlRenderer>();
  if (!backend->Init(error)) return nullptr;
  return backend;
}

bool GlRenderer::Init(std::string* error) {
  // The version comes as major times ten plus minor: 4.6 is 46, and the message splits it again
  // into 46 / 10 = 4 and 46 % 10 = 6. OpenGL ES is refused whatever its version.
  const int version = epoxy_gl_version();
  if (version < 33 || epoxy_is_desktop_gl() == 0) {
    if (error != nullptr) {
      *error = "OpenGL 3.3 core is needed; the context offers " + std::to_string(version / 10) +
               "." + std::to_string(version % 10);
    }
    return false;
  }
  // glGetString gives null on an error, and a std::string must not be built from null.
  const auto* glVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  description_ = std::string(glVersion != nullptr ? glVersion : "?") + " / " +
                 (renderer != nullptr ? renderer : "?");

  // The programs are built as a chain in which each step runs only if the one before it worked, so
  // `log` keeps the text of the step that failed.
  std::string log;
  errorProgram_ = GlProgram::Build(
      MaterialPrelude(true, "#define CW_MODE_OPAQUE 1\n"), gl::kErrorVertex,
      MaterialPrelude(false, "#define CW_MODE_OPAQUE 1\n"), gl::kErrorFragment, &log);
  if (errorProgram_) {
    skyProgram_ = GlProgram::Build("", gl::kSkyVertex, gl::kColorFunctions,
                                   gl::WithoutVersion(gl::kSkyFragment), &log);
  }
  if (skyProgram_) {
    uiProgram_ = GlProgram::Build("", gl::kUiVertex, gl::kColorFunctions,
                                  gl::WithoutVersion(gl::kUiFragment), &log);
  }
  if (uiProgram_ && InitPost(&log)) InitShadows(&log);
  // InitShadows is reached only at the end of the chain, so a missing shadowProgram_ stands for a
  // failure anywhere in it.
  if (!shadowProgram_) {
    if (error != nullptr) *error = "the built-in shaders do not compile: " + log;
    return false;
  }

  // The core profile refuses to draw without a bound vertex array, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &emptyVao_);

  // The UI's buffers are rewritten every frame; a few in turn so a write never waits for the
  // previous frame's drawing.
  for (UiBuffers& ui : ui_) {
    glGenVertexArrays(1, &ui.vao);
    glGenBuffers(1, &ui.vbo);
    glGenBuffers(1, &ui.ibo);
    glBindVertexArray(ui.vao);
    glBindBuffer(GL_ARRAY_BUFFER, ui.vbo);
    // The index buffer binding is stored in the vertex array, so it has to be made while ui.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ui.ibo);
    glEnableVertexAttribArray(0);
    // The three attributes take 2, 2 and 4 floats at byte offsets 0, 8 and 16; UiVertex must keep
    // that layout.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
  }
  glBindVertexArray(0);

  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and without them the single-level texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);

  GLint units = 16;
  glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
  // One entry for each texture unit, holding the name bound there, with 0 for none. A driver that
  // reports 192 units gets 64 entries, and BindTexture ignores units beyond them.
  boundTextures_.assign(static_cast<std::size_t>(std::clamp(units, 1, 64)), 0);
  return true;
}

// The GL context must still be current here, because the objects are deleted through it.
GlRenderer::~GlRenderer() {
  for (auto& [id, m] : meshes_) Release(m);
  for (auto& [id, t] : textures_) Release(t);
  for (auto& [id, t] : targets_) Release(t);
  ReleasePost();
  ReleaseShadows();
  if (frameFence_ != nullptr) glDeleteSync(frameFence_);
  programs_.clear();
  errorProgram_.reset();
  skyProgram_.reset();
  uiProgram_.reset();
  glDeleteVertexArrays(1, &emptyVao_);
  for (UiBuffers& ui : ui_) DeleteVertexArray(ui.vao, ui.vbo, ui.ibo);
  glDeleteTextures(1, &whiteTexture_);
}

// --- drawing -----------------------------------------------------------------------------------

void GlRenderer::SetOutput(const ScreenRect& viewport, int surfaceWidth, int surfaceHeight) {
  // Only x and y of the viewport last: BeginFrame overwrites width and height with the screen's
  // size. Negative surface sizes become 0, which means the screen fills the surface.
  output_ = viewport;
  surfaceWidth_ = std::max(0, surfaceWidth);
  surfaceHeight_ = std::max(0, surfaceHeight);
}

void GlRenderer::BeginFrame(int screenWidth, int screenHeight) {
  ++frame_;
  frameStartDraws_ = drawCalls_;
  frameStartTriangles_ = triangles_;
  screenWidth_ = std::max(1, screenWidth);
  screenHeight_ = std::max(1, screenHeight);
  if (surfaceWidth_ == 0 || surfaceHeight_ == 0) output_ = ScreenRect{};
  output_.width = screenWidth_;
  output_.height = screenHeight_;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  const bool pillarbox = surfaceWidth_ > screenWidth_ || surfaceHeight_ > screenHeight_;
  if (pillarbox) {
    // The sides of a portrait screen on a wide window: a dim warm backdrop.
    glViewport(0, 0, surfaceWidth_, surfaceHeight_);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(output_.x, output_.y, output_.width, output_.height);
  }
  glViewport(output_.x, output_.y, output_.width, output_.height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  sceneDirty_ = false;
}

void GlRenderer::EndFrame() {
  ResolveScene();
  glBindVertexArray(0);
  glUseProgram(0);
  if (frame_ % kGarbageInterval == 0) CollectGarbage();
  // Wait for the frame before this one (the swap throttles a window with vsync; a screenshot
  // run or vsync off would otherwise queue frames without bound), then mark this one.
  const auto waitStart = std::chrono::steady_clock::now();
  if (frameFence_ != nullptr) {
    glClientWaitSync(frameFence_, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceTimeout);
    glDeleteSync(frameFence_);
  }
  frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  lastFrame_.gpuWaitMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waitStart)
          .count();
  lastFrame_.drawCalls = drawCalls_ - frameStartDraws_;
  lastFrame_.triangles = triangles_ - frameStartTriangles_;
  // Since the last frame ended: a level built in this frame's update compiled its programs
  // here too.
  lastFrame_.programsCompiled = programBuilds_ - programsAtLastFrame_;
  programsAtLastFrame_ = programBuilds_;
}

bool GlRenderer::ReadPixels(const RenderTexture* target, CapturedImage& out) {
  int w = screenWidth_;
  int h = screenHeight_;
  int x = 0;
  int y = 0;
  // The screen's picture may still be in the scene buffer, so it is resolved before the back
  // buffer is read.
  if (target == nullptr) ResolveScene();
  if (target != nullptr) {
    GpuTarget* t = FindTarget(*target);
    // FindTarget does not compare versions, so that is done here. Target() needs a shared pointer,
    // which only the entry's weak reference can supply.
    if (t == nullptr || t->version != target->version()) {
      // Never drawn into (or resized since): its contents are a fresh, cleared target.
      std::shared_ptr<RenderTexture> owner;
      auto it = targets_.find(target->id());
      if (it != targets_.end()) owner = it->second.source.lock();
      // Without an owner there is nothing to build from, so the answer is written directly: a 4 x
      // 2 target gives 32 zero bytes.
      if (!owner) {
        out.width = target->width();
        out.height = target->height();
        out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
        return true;
      }
      t = Target(owner);
    }
    // Reads `fbo` and not drawFbo(), because glReadPixels fails on a multisampled framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    w = t->width;
    h = t->height;
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The screen's offset on the surface, so that the backdrop stays out of the picture.
    x = output_.x;
    y = output_.y;
  }
  // Drains older errors, so that the check at the end reports only on this read.
  while (glGetError() != GL_NO_ERROR) {
  }
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  // Rows are written without padding, to match the w * h * 4 bytes reserved.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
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
