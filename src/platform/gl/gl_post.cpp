/*
 * Gives a frame an off-screen buffer to draw into, then brings it to the screen with optional
 * bloom and FXAA. SceneFramebuffer hands out the buffer and, on the first request of a frame,
 * clears it and sets sceneDirty_. ResolveScene takes that flag back, runs Bloom if wanted and
 * draws the result into framebuffer 0. Both use programs that InitPost builds, so it must have
 * succeeded first. Textures are bound here by direct GL calls, so boundTextures_ is zeroed
 * afterwards to keep remembered bindings from going stale.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/log.h"
#include "platform/gl/gl_builtin_shaders.h"
#include "platform/gl/gl_renderer.h"

namespace cw {
namespace {

// The textures made here have one mip level. GL's default minifying filter expects a full chain
// and would leave them incomplete, so a linear filter must be set.
void SetLinearClamp() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

float GlRenderer::SceneScale(const RenderFeatures& features) {
  // The resolution governor never goes below 0.6 of the screen; neither does anything else.
  return std::clamp(features.sceneScale, 0.6f, 1.0f);
}

// The resolve variants depend on whether rawSampler_ exists, so it is created before their loop.
// On failure, programs already built stay in their members until ReleasePost.
bool GlRenderer::InitPost(std::string* log) {
  brightProgram_ = GlProgram::Build("", gl::kFullscreenVertex, "", gl::kBrightFragment, log);
  if (brightProgram_) {
    blurProgram_ = GlProgram::Build("", gl::kFullscreenVertex, "", gl::kBlurFragment, log);
  }
  if (!blurProgram_) return false;
  // A sampler object overrides the texture's own filter and wrap settings, so they are repeated
  // here beside the skipped sRGB decode. With rawSampler_ at 0 the resolve shader gets CW_ENCODE
  // instead.
  if (epoxy_has_gl_extension("GL_EXT_texture_sRGB_decode")) {
    glGenSamplers(1, &rawSampler_);
    glSamplerParameteri(rawSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(rawSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(rawSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(rawSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(rawSampler_, GL_TEXTURE_SRGB_DECODE_EXT, GL_SKIP_DECODE_EXT);
  }
  // Bit 0 of the index means bloom and bit 1 FXAA, so variant 3 has both; ResolveScene forms its
  // index the same way.
  for (std::size_t variant = 0; variant < resolvePrograms_.size(); ++variant) {
    std::string header = "#version 330 core\n";
    if (rawSampler_ == 0) header += "#define CW_ENCODE 1\n";
    if ((variant & 1) != 0) header += "#define CW_BLOOM 1\n";
    if ((variant & 2) != 0) header += "#define CW_FXAA 1\n";
    header += gl::WithoutVersion(gl::kColorFunctions);
    auto program = GlProgram::Build("", gl::kFullscreenVertex, header,
                                    gl::WithoutVersion(gl::kResolveFragment), log);
    if (!program) return false;
    glUseProgram(program->id());
    glUniform1i(program->Location("u_Scene"), 0);
    glUniform1i(program->Location("u_Glow"), 1);
    resolvePrograms_[variant] = std::move(program);
  }
  glUseProgram(0);
  return true;
}

void GlRenderer::ReleasePost() {
  Release(scene_);
  for (ColorBuffer& b : bloom_) Release(b);
  brightProgram_.reset();
  blurProgram_.reset();
  for (auto& program : resolvePrograms_) program.reset();
  glDeleteSamplers(1, &rawSampler_);
  rawSampler_ = 0;
}

void GlRenderer::Release(ColorBuffer& buffer) {
  glDeleteFramebuffers(1, &buffer.fbo);
  glDeleteTextures(1, &buffer.texture);
  buffer = ColorBuffer{};
}

void GlRenderer::Release(SceneBuffer& buffer) {
  glDeleteFramebuffers(1, &buffer.fbo);
  glDeleteTextures(1, &buffer.color);
  glDeleteRenderbuffers(1, &buffer.depth);
  glDeleteFramebuffers(1, &buffer.msFbo);
  glDeleteRenderbuffers(1, &buffer.msColor);
  glDeleteRenderbuffers(1, &buffer.msDepth);
  buffer = SceneBuffer{};
  // GL may hand out a deleted texture name again, and a remembered binding would then match a
  // different texture by number.
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
}

// Reallocates only when the size changes. The size is raised to 1 before the comparison, otherwise
// a request for 0 would never match the stored 1 and would rebuild the buffer each time.
void GlRenderer::EnsureColorBuffer(ColorBuffer& buffer, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (buffer.fbo != 0 && buffer.width == width && buffer.height == height) return;
  Release(buffer);
  buffer.width = width;
  buffer.height = height;
  glGenTextures(1, &buffer.texture);
  glBindTexture(GL_TEXTURE_2D, buffer.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetLinearClamp();
  glGenFramebuffers(1, &buffer.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, buffer.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer.texture, 0);
}

// Returns the multisampled framebuffer when MSAA is on, else the one backed by the texture. The
// result is not bound on every path, so callers must bind it themselves.
GLuint GlRenderer::SceneFramebuffer(const RenderFeatures& features) {
  const int samples = std::clamp(features.msaaSamples, 0, 8);
  SceneBuffer& s = scene_;
  const float scale = SceneScale(features);
  // Rounds to the nearest pixel: a 1366 wide screen at scale 0.75 gives 1024.5, hence 1025.
  const int width = std::max(1, static_cast<int>(std::lround(screenWidth_ * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(screenHeight_ * scale)));
  if (s.fbo == 0 || s.width != width || s.height != height || s.samples != samples) {
    Release(s);
    s.width = width;
    s.height = height;
    s.samples = samples;
    glGenTextures(1, &s.color);
    glBindTexture(GL_TEXTURE_2D, s.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, s.width, s.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    SetLinearClamp();
    glGenFramebuffers(1, &s.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.color, 0);
    // With MSAA, depth lives only in msFbo; s.fbo then just receives the colour blit and needs
    // none.
    if (samples == 0) {
      glGenRenderbuffers(1, &s.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, s.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, s.width, s.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                s.depth);
    } else {
      glGenRenderbuffers(1, &s.msColor);
      glBindRenderbuffer(GL_RENDERBUFFER, s.msColor);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_SRGB8_ALPHA8, s.width,
                                       s.height);
      glGenRenderbuffers(1, &s.msDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, s.msDepth);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, s.width,
                                       s.height);
      glGenFramebuffers(1, &s.msFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, s.msFbo);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.msColor);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                s.msDepth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Debug::LogError("GlBackend: the scene buffer cannot be drawn into");
    }
    std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  }
  const GLuint fbo = s.samples > 0 ? s.msFbo : s.fbo;
  if (!sceneDirty_) {
    // The first pass of the frame: the screen starts black.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // glClear obeys the scissor box and the write masks, so state left by an earlier pass could
    // leave old pixels behind.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    sceneDirty_ = true;
  }
  return fbo;
}

void GlRenderer::DrawFullscreen() {
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Each level owns two buffers in bloom_: level * 2 holds its image and level * 2 + 1 is scratch
// for the blur. The final glow ends up in bloom_[0]. It samples scene_.color, so any multisample
// blit must come first.
void GlRenderer::Bloom() {
  const int w = scene_.width, h = scene_.height;
  for (int level = 0; level < 3; ++level) {
    // Divisors are 4, 8 and 16: a 1920x1080 scene gives 480x270, 240x135 and 120x67.
    const int divisor = 4 << level;
    EnsureColorBuffer(bloom_[level * 2], w / divisor, h / divisor);
    EnsureColorBuffer(bloom_[level * 2 + 1], w / divisor, h / divisor);
  }
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  GlProgram& bright = *brightProgram_;
  glUseProgram(bright.id());
  glUniform1i(bright.Location("u_Source"), 0);
  glUniform1f(bright.Location("u_Threshold"), sceneSettings_.bloomThreshold);
  glActiveTexture(GL_TEXTURE0);
  for (int level = 0; level < 3; ++level) {
    ColorBuffer& out = bloom_[level * 2];
    // Level 0 reads the scene (4x larger), the others the level above (2x larger, whose texel
    // offsets of half a source texel still average 2x2 blocks).
    const bool first = level == 0;
    const int sourceW = first ? w : bloom_[(level - 1) * 2].width;
    const int sourceH = first ? h : bloom_[(level - 1) * 2].height;
    // For a 1920 wide scene the horizontal offset is 1/1920 at level 0 and 0.5/480 at level 1.
    const float reach = first ? 1.0f : 0.5f;
    glUniform1i(bright.Location("u_Bright"), first ? 1 : 0);
    glUniform2f(bright.Location("u_SourceTexel"), reach / static_cast<float>(sourceW),
                reach / static_cast<float>(sourceH));
    glBindTexture(GL_TEXTURE_2D, first ? scene_.color : bloom_[(level - 1) * 2].texture);
    glBindFramebuffer(GL_FRAMEBUFFER, out.fbo);
    glViewport(0, 0, out.width, out.height);
    DrawFullscreen();
  }
  GlProgram& blur = *blurProgram_;
  glUseProgram(blur.id());
  glUniform1i(blur.Location("u_Source"), 0);
  const GLint step = blur.Location("u_Step");
  for (int level = 0; level < 3; ++level) {
    // A texture must not be read while it is drawn into, so the horizontal pass goes from a to b
    // and the vertical pass back to a.
    ColorBuffer& a = bloom_[level * 2];
    ColorBuffer& b = bloom_[level * 2 + 1];
    glViewport(0, 0, a.width, a.height);
    glUniform2f(step, 1.0f / static_cast<float>(a.width), 0.0f);
    glBindTexture(GL_TEXTURE_2D, a.texture);
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    DrawFullscreen();
    glUniform2f(step, 0.0f, 1.0f / static_cast<float>(a.height));
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glBindFramebuffer(GL_FRAMEBUFFER, a.fbo);
    DrawFullscreen();
  }
  // Fold the small levels into the largest, so the full-screen resolve reads one glow texture:
  // level 1 becomes a mix of 3/4 itself and 1/4 level 2, then level 0 a mix of 0.6 itself and
  // 0.4 of that: level 0 * 0.6 + level 1 * 0.3 + level 2 * 0.1. A blur with no step copies.
  glUniform2f(step, 0.0f, 0.0f);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // The result is source * share + target * (1 - share): with share 0.25, a source of 0.8 over 0.4
  // gives 0.5.
  glBlendFunc(GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR);
  for (int level = 2; level > 0; --level) {
    const float share = level == 2 ? 0.25f : 0.4f;
    glBlendColor(share, share, share, share);
    ColorBuffer& into = bloom_[static_cast<std::size_t>(level - 1) * 2];
    glViewport(0, 0, into.width, into.height);
    glBindTexture(GL_TEXTURE_2D, bloom_[static_cast<std::size_t>(level) * 2].texture);
    glBindFramebuffer(GL_FRAMEBUFFER, into.fbo);
    DrawFullscreen();
  }
  glDisable(GL_BLEND);
}

void GlRenderer::ResolveScene() {
  if (!sceneDirty_) return;
  sceneDirty_ = false;
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // Averages the samples into scene_.color, which both Bloom and the final draw read. A
  // multisample blit cannot scale, so both rectangles have the same size.
  if (scene_.samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_.fbo);
    glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, scene_.width, scene_.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  const bool bloom = sceneFeatures_.bloom && sceneSettings_.bloomIntensity > 0.0f;
  if (bloom) Bloom();

  GlProgram& p = *resolvePrograms_[(bloom ? 1u : 0u) | (sceneFeatures_.fxaa ? 2u : 0u)];
  glUseProgram(p.id());
  glUniform2f(p.Location("u_Texel"), 1.0f / static_cast<float>(scene_.width),
              1.0f / static_cast<float>(scene_.height));
  glUniform1f(p.Location("u_BloomIntensity"), bloom ? sceneSettings_.bloomIntensity : 0.0f);
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  // Without bloom, unit 1 gets the scene as a filler, so both units hold a complete texture.
  for (int i = 0; i < 2; ++i) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
    glBindTexture(GL_TEXTURE_2D, i > 0 && bloom ? bloom_[0].texture : scene_.color);
  }
  glActiveTexture(GL_TEXTURE0);
  // The scene's bytes are already what the screen shows: read them without decoding.
  if (rawSampler_ != 0) glBindSampler(0, rawSampler_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The shader's output is already sRGB encoded, by raw reads or by CW_ENCODE; leaving this
  // enabled could encode it a second time.
  glDisable(GL_FRAMEBUFFER_SRGB);
  glViewport(output_.x, output_.y, screenWidth_, screenHeight_);
  DrawFullscreen();
  // A sampler left on unit 0 would impose its clamping and raw reads on whatever texture is bound
  // there next.
  glBindSampler(0, 0);
  std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  glDepthMask(GL_TRUE);
  // The direct GL calls above bypassed the renderer's record of state and current program, so both
  // are marked unknown.
  stateValid_ = false;
  currentProgram_ = nullptr;
}

}  // namespace cw
