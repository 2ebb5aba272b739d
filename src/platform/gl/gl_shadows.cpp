/*
 * Draws a depth map of a pass's shadow casters as seen from its light and publishes the values
 * needed to sample it. DrawShadowMap hashes the map size, the light matrix and caster state, and
 * calls RenderShadowMap only when the hash differs from shadowSignature_; otherwise the earlier
 * depth texture is reused. RenderShadowMap sets the GL state and calls DrawShadowCasters twice,
 * first for opaque casters, then for cutout ones. InitShadows must have succeeded first, because
 * both programs are dereferenced without a check.
 */
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/base/log.h"
#include "platform/gl/gl_builtin_shaders.h"
#include "platform/gl/gl_renderer.h"

namespace cw {
namespace {

// Depth textures compared on sampling; filtered, so one tap already blends 2x2 results.
void SetShadowSampling() {
  // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup passes when the reference depth is at or nearer than the stored depth, which means
  // lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

// Clip space -1..1 to texture space 0..1.
const Mat4 kClipToUv = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));

// FNV-1a over raw bytes.
void Mix(std::uint64_t& h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
}
// Hashes the object's own memory, so it suits flat values only: padding could make equal values
// hash differently, and a pointer would hash as an address.
template <class T>
void Mix(std::uint64_t& h, const T& value) {
  Mix(h, &value, sizeof(T));
}

}  // namespace

// The hash depends on order, so the same casters in another sequence count as a change.
std::uint64_t GlRenderer::ShadowSignature(const CameraPass& pass, int size) {
  std::uint64_t h = 14695981039346656037ull;
  Mix(h, size);
  Mix(h, pass.shadow.lightViewProjection);
  for (const cw::DrawItem& c : pass.shadow.casters) {
    Mix(h, c.mesh->id());
    Mix(h, c.mesh->version());
    Mix(h, c.submesh);
    Mix(h, c.objectToWorld);
    const bool cutout = c.material != nullptr && c.material->renderMode() == RenderMode::Cutout;
    Mix(h, cutout);
    // Opaque casters are drawn without any material input, so edits to their materials need not
    // force a redraw.
    if (cutout) {
      const Material& m = *c.material;
      Mix(h, m.GetFloat("_Cutoff"));
      Mix(h, m.GetColor("_Color").a);
      if (m.HasProperty("_MainTex_ST")) Mix(h, m.GetVector("_MainTex_ST"));
      const std::shared_ptr<Texture2D> texture = c.mainTexture ? c.mainTexture : m.mainTexture();
      if (texture) {
        Mix(h, texture->id());
        Mix(h, texture->version());
      }
    }
  }
  // Zero is kept to mean "nothing drawn yet" in shadowSignature_, so a real hash never returns it.
  return h == 0 ? 1 : h;
}

bool GlRenderer::InitShadows(std::string* log) {
  shadowProgram_ = GlProgram::Build("", gl::kShadowVertex, "", gl::kShadowFragment, log);
  if (!shadowProgram_) return false;
  shadowCutoutProgram_ =
      GlProgram::Build("", gl::kShadowCutoutVertex, "", gl::kShadowCutoutFragment, log);
  if (!shadowCutoutProgram_) return false;
  // glUniform1i writes to the current program, so it must be bound first. Unit 0 matches the
  // BindTexture call in DrawShadowCasters.
  glUseProgram(shadowCutoutProgram_->id());
  glUniform1i(shadowCutoutProgram_->Location("u_MainTex"), 0);
  glUseProgram(0);
  // Bound when a pass has no shadow map: one texel at the far plane, so every lookup is lit.
  glGenTextures(1, &noShadowMap_);
  glBindTexture(GL_TEXTURE_2D, noShadowMap_);
  const float far = 1.0f;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               &far);
  SetShadowSampling();
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

void GlRenderer::ReleaseShadows() {
  // GL ignores the name 0 in these deletes, so this also works when no map was ever created.
  // Zeroing the names afterwards makes DrawShadowMap build a new one.
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowMap_);
  glDeleteTextures(1, &noShadowMap_);
  shadowFbo_ = shadowMap_ = noShadowMap_ = 0;
  shadowSize_ = 0;
  shadowSignature_ = 0;
  shadowProgram_.reset();
  shadowCutoutProgram_.reset();
}

void GlRenderer::DrawShadowMap(const CameraPass& pass) {
  // Reset before the early return, so a pass without shadows does not inherit the previous pass's
  // light.
  shadowActive_ = false;
  shadowLight_ = -1;
  const PassShadow& shadow = pass.shadow;
  if (!shadow.enabled || !pass.features.shadows || shadow.casters.empty()) return;
  // A request of 0 becomes 64 and 8192 becomes 4096.
  const int size = std::clamp(pass.features.shadowMapSize, 64, 4096);
  if (shadowFbo_ == 0 || shadowSize_ != size) {
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
    shadowSize_ = size;
    // The new texture has undefined contents; 0 never equals a computed signature, so the map is
    // drawn below.
    shadowSignature_ = 0;
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    SetShadowSampling();
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // There is no color attachment, and desktop GL can report such a framebuffer incomplete while
    // color buffers are still selected.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Debug::LogError("GlBackend: the shadow map cannot be drawn into");
    }
    // The map was bound directly with glBindTexture, so the bindings noted in boundTextures_ no
    // longer hold.
    std::fill(boundTextures_.begin(), boundTextures_.end(), 0);
  }
  const std::uint64_t signature = ShadowSignature(pass, size);
  if (signature != shadowSignature_) {
    shadowSignature_ = signature;
    RenderShadowMap(pass, size);
  }
  shadowActive_ = true;
  shadowLight_ = shadow.light;
  // The light transform applies first, then the remap: a clip coordinate of -1 gives 0, 0 gives
  // 0.5 and 1 gives 1, depth included.
  shadowMatrix_ = kClipToUv * shadow.lightViewProjection;
  // x is the size of one texel in texture space, 1/2048 for a 2048 map; w is one and a half texels
  // in world units.
  shadowParams_ = Vec4(1.0f / static_cast<float>(size), pass.settings.shadowStrength,
                       static_cast<float>(pass.features.shadowTaps), shadow.texelWorldSize * 1.5f);
}

void GlRenderer::RenderShadowMap(const CameraPass& pass, int size) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, size, size);
  // glClear obeys the scissor box and the depth mask, so scissoring must be off and depth writes
  // on before the clear below.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both sides cast (open meshes too); the slope-scaled offset keeps lit faces out of their
  // own shadow.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  DrawShadowCasters(pass, false);
  DrawShadowCasters(pass, true);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Only the color mask and polygon offset are put back; framebuffer, viewport, depth and culling
  // state stay as set here.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

void GlRenderer::DrawShadowCasters(const CameraPass& pass, bool cutout) {
  const PassShadow& shadow = pass.shadow;
  GlProgram& p = cutout ? *shadowCutoutProgram_ : *shadowProgram_;
  // Program and light matrix are set at the first caster that really draws, so a group with none
  // leaves the current program alone.
  bool started = false;
  GLint objectToWorld = -1;
  for (const cw::DrawItem& c : shadow.casters) {
    // A caster without a material counts as opaque, which is why the cutout branch can dereference
    // c.material.
    const bool isCutout = c.material != nullptr && c.material->renderMode() == RenderMode::Cutout;
    if (isCutout != cutout) continue;
    GpuMesh* gm = Mesh(c.mesh);
    if (gm == nullptr) continue;
    const SubMesh sub = c.mesh->GetSubMesh(c.submesh);
    if (sub.indexCount == 0) continue;
    if (!started) {
      started = true;
      glUseProgram(p.id());
      glUniformMatrix4fv(p.Location("u_LightViewProjection"), 1, GL_FALSE,
                         glm::value_ptr(shadow.lightViewProjection));
      objectToWorld = p.Location("u_ObjectToWorld");
    }
    if (cutout) {
      const Material& m = *c.material;
      const Vec4 st =
          m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vec4(1.0f, 1.0f, 0.0f, 0.0f);
      glUniform4f(p.Location("u_MainTexST"), st.x, st.y, st.z, st.w);
      glUniform1f(p.Location("u_Alpha"), m.GetColor("_Color").a * c.tint.a);
      glUniform1f(p.Location("u_Cutoff"), m.GetFloat("_Cutoff"));
      BindTexture(0, c.mainTexture ? Texture(c.mainTexture) : Texture(m.mainTexture()));
    }
    glUniformMatrix4fv(objectToWorld, 1, GL_FALSE, glm::value_ptr(c.objectToWorld));
    glBindVertexArray(gm->vao);
    // The last argument is a byte offset into the index buffer: indexStart 300 gives 300 * 4 =
    // 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.indexStart) *
                                           sizeof(std::uint32_t)));
    ++drawCalls_;
    triangles_ += sub.indexCount / 3;
  }
}

// The program must already be current, since glUniform1i acts on the bound one. A negative
// location means it has no such uniform.
void GlRenderer::SetShadowUniforms(GlProgram& program, const cw::DrawItem& item) {
  const GlProgram::Builtins& b = program.builtins();
  if (b.shadowLight < 0) return;
  glUniform1i(b.shadowLight, ShadowSlot(item));
}

}  // namespace cw
