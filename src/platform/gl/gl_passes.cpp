/*
 * Draws one camera pass with OpenGL: DrawPass renders the shadow map, binds and clears the pass's
 * target, then draws the items in list order with the sky slipped in after the opaque ones. Each
 * item picks a program and receives its pass, object, light, shadow and material values before its
 * indexed draw. Two caches skip redundant GL calls: one in the renderer for the bound program and
 * the blend and cull state, one in each program for the values uploaded under the current
 * passSerial_. Code that changes GL state outside ApplyState must clear stateValid_, and code that
 * binds another program must clear currentProgram_. Light is computed linearly, and sRGB encoding
 * happens in the shader for direct passes and in the framebuffer for the others.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/gl_renderer.h"
#include "platform/render/color_space.h"

namespace cw {
namespace {

// Colours are authored in sRGB, while the shaders work in linear light. A location of -1, meaning
// the program lacks the uniform, is ignored by OpenGL, so callers need no check.
void SetColor(GLint location, Color c) {
  const Color l = SrgbToLinear(c);
  glUniform4f(location, l.r, l.g, l.b, l.a);
}

// Drawing straight to the screen (no scene buffer): each draw tone maps and encodes sRGB.
bool Direct(const CameraPass& pass) {
  return pass.target == nullptr && !pass.features.sceneBuffer;
}

// What cw_OutputParams and the sky's u_OutputParams hold: x 1 tone map in the shader, y
// exposure, z 1 filmic, w 1 encode sRGB in the shader (direct).
Vec4 OutputParams(const CameraPass& pass) {
  return Vec4(1.0f, pass.settings.exposure,
              pass.settings.toneMapping == ToneMapping::Filmic ? 1.0f : 0.0f,
              Direct(pass) ? 1.0f : 0.0f);
}

}  // namespace

// Selects the framebuffer, its sRGB encoding and the drawing rectangle. currentTarget_ stays set
// for the whole pass so that SetMaterialUniforms can tell when a material samples the texture
// being drawn into.
void GlRenderer::BindTarget(const CameraPass& pass) {
  currentTarget_ = pass.target.get();
  GLuint fbo = 0;
  if (pass.target) {
    GpuTarget* t = Target(pass.target);
    fbo = t->drawFbo();
    // Render textures store sRGB; the hardware encodes (and blends in linear light).
    glEnable(GL_FRAMEBUFFER_SRGB);
  } else if (Direct(pass)) {
    // The shader already encodes sRGB in a direct pass (w of OutputParams is 1), so encoding in
    // hardware as well would apply the curve twice.
    glDisable(GL_FRAMEBUFFER_SRGB);
  } else {
    fbo = SceneFramebuffer(pass.features);
    // Each pass into the scene buffer overwrites these two, so the values left are those of the
    // last such pass.
    sceneFeatures_ = pass.features;
    sceneSettings_ = pass.settings;
    glEnable(GL_FRAMEBUFFER_SRGB);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  auto v = pass.viewport;
  if (Direct(pass)) {
    // Pass viewports do not include the output offset, and it is added only when drawing straight
    // to the screen.
    v[0] += output_.x;
    v[1] += output_.y;
  } else if (!pass.target && scene_.width != screenWidth_) {
    // The scene buffer at a lower resolution: the same rectangle of it.
    const double sx = static_cast<double>(scene_.width) / screenWidth_;
    const double sy = static_cast<double>(scene_.height) / screenHeight_;
    // The edges are rounded, not the sizes, so neighbouring viewports still meet. With a 1000
    // pixel wide screen and a 750 pixel wide buffer, a split at 501 becomes 375.75 and rounds to
    // 376, both as the right edge of one view and the left edge of the next. The width and height
    // are at least 1 even when both edges round to the same pixel.
    const int x0 = static_cast<int>(std::lround(v[0] * sx));
    const int y0 = static_cast<int>(std::lround(v[1] * sy));
    const int x1 = static_cast<int>(std::lround((v[0] + v[2]) * sx));
    const int y1 = static_cast<int>(std::lround((v[1] + v[3]) * sy));
    v = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  }
  glViewport(v[0], v[1], v[2], v[3]);
  glScissor(v[0], v[1], v[2], v[3]);
  // glClear ignores the viewport but respects the scissor, so without this test clearing one
  // camera's rectangle would wipe the others on the same target.
  glEnable(GL_SCISSOR_TEST);
}

void GlRenderer::Clear(const CameraPass& pass) {
  // glClear obeys the write masks. A transparent draw leaves depth writes off, and the depth
  // buffer would then keep its old contents.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  switch (pass.clearFlags) {
    case CameraClearFlags::SolidColor: {
      // The clear colour passes through no shader, so exposure, tone mapping and the limit of 1
      // are applied here. Without the filmic curve, a linear 0.7 at exposure 2 gives 1.4, which is
      // cut to 1. Alpha keeps its own value.
      Color c = SrgbToLinear(pass.backgroundColor);
      {
        // Tone mapped like the draws, so the background shows as authored.
        const Color mapped = pass.settings.toneMapping == ToneMapping::Filmic
                                 ? FilmicToneMap(c * pass.settings.exposure)
                                 : c * pass.settings.exposure;
        c = Color(std::min(mapped.r, 1.0f), std::min(mapped.g, 1.0f), std::min(mapped.b, 1.0f),
                  c.a);
        // Hardware encoding is off for a direct pass, so the colour must be encoded before it is
        // handed to glClear.
        if (Direct(pass)) c = LinearToSrgb(c);
      }
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Skybox:
      // The sky itself comes after the opaque draws (DrawPass).
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::DepthOnly:
      // Colour is kept, so this camera draws over what earlier passes left in its rectangle.
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

// Fills the pixels still at the cleared depth with a single triangle. It sets GL state directly,
// bypassing ApplyState, and therefore invalidates both renderer caches at the end.
void GlRenderer::DrawSky(const CameraPass& pass) {
  const RenderSettingsState& s = pass.settings;
  GlProgram& p = *skyProgram_;
  glUseProgram(p.id());
  const Mat4 inverse = glm::inverse(pass.viewProjection);
  glUniformMatrix4fv(p.Location("u_InverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(p.Location("u_Camera"), 1, glm::value_ptr(pass.cameraPosition));
  const Vec4 output = OutputParams(pass);
  glUniform4f(p.Location("u_OutputParams"), output.x, output.y, output.z, output.w);
  glUniform1i(p.Location("u_Gradient"), s.skyMode == SkyMode::Gradient ? 1 : 0);
  glUniform1i(p.Location("u_Orthographic"), pass.orthographic ? 1 : 0);
  auto color = [&p](const char* name, Color c) { SetColor(p.Location(name), c); };
  color("u_Solid", s.skyColor);
  color("u_Top", s.skyTopColor);
  color("u_Horizon", s.skyHorizonColor);
  color("u_Bottom", s.skyBottomColor);
  // At the far plane, behind every opaque draw: only the pixels they left are shaded.
  glEnable(GL_DEPTH_TEST);
  // The sky's depth is exactly 1, the same as the default clear depth, so a strict less-than test
  // would reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // The vertex shader builds its corners from gl_VertexID and reads no attributes, but the core
  // profile still requires a bound vertex array.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  stateValid_ = false;
  currentProgram_ = nullptr;
}

// Sets blending, depth writes and culling for a draw, touching only what differs from the last
// call. When stateValid_ is false, the remembered modes are not trusted and everything is set
// again.
void GlRenderer::ApplyState(RenderMode mode, CullMode cull) {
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
      case RenderMode::Opaque:
      case RenderMode::Cutout:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
      case RenderMode::Transparent:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up properly: 0.5 drawn over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for alpha would give only 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
      case RenderMode::Premultiply:
        glEnable(GL_BLEND);
        // The source colour is already multiplied by its alpha, so it is added whole.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
      case RenderMode::Additive:
        glEnable(GL_BLEND);
        // Adds light only: the zero and one factors leave the target's alpha unchanged.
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

// Uploads what stays the same for a whole pass. Uniforms belong to the program object, so DrawItem
// calls this once per program and pass, when passSerial is out of date, and the program must
// already be in use.
void GlRenderer::SetPassUniforms(GlProgram& program, const CameraPass& pass) {
  const GlProgram::Builtins& b = program.builtins();
  glUniformMatrix4fv(b.matrixV, 1, GL_FALSE, glm::value_ptr(pass.view));
  glUniformMatrix4fv(b.matrixP, 1, GL_FALSE, glm::value_ptr(pass.projection));
  glUniformMatrix4fv(b.matrixVP, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
  glUniform3fv(b.cameraPosition, 1, glm::value_ptr(pass.cameraPosition));
  glUniform1f(b.time, pass.time);
  SetColor(b.ambient, pass.settings.ambientLight);
  glUniform1i(b.fogOn, pass.settings.fog ? 1 : 0);
  SetColor(b.fogColor, pass.settings.fogColor);
  glUniform1f(b.fogDensity, pass.settings.fogDensity);
  const Vec4 output = OutputParams(pass);
  glUniform4f(b.outputParams, output.x, output.y, output.z, output.w);
  if (b.shadowMatrix >= 0) {
    glUniformMatrix4fv(b.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
    // The shadow parameters are zeroed when no shadow map is active, so values from an earlier
    // pass do not linger in the program.
    const Vec4 s = shadowActive_ ? shadowParams_ : Vec4(0.0f);
    glUniform4f(b.shadowParams, s.x, s.y, s.z, s.w);
  }
  program.passSerial = passSerial_;
  program.materialId = 0;
}

void GlRenderer::SetLights(GlProgram& program, const CameraPass& pass, const cw::DrawItem& item) {
  const GlProgram::Builtins& b = program.builtins();
  if (b.lightCount < 0) return;
  // Light indices refer to this pass's light list, so equal indices mean the same lights only
  // within one pass. The serial is therefore compared too.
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
    // No cosine is below -1, so a limit of -2 lies under every angle. Spot lights replace it with
    // their real cone.
    spot[k] = Vec4(0.0f, 0.0f, 0.0f, -2.0f);
    if (l.type == LightType::Directional) {
      // A w of 0 marks a direction pointing towards the light, while the other types store a
      // position with w of 1. The parameters stay 0, as there is no range.
      position[k] = Vec4(-Normalize(l.direction), 0.0f);
      continue;
    }
    position[k] = Vec4(l.position, 1.0f);
    const float range = std::max(l.range, 1e-4f);
    // Stores the inverse square of the range, so a range of 10 gives 0.01. The lower limit above
    // avoids a division by zero.
    params[k].x = 1.0f / (range * range);
    if (l.type == LightType::Spot) {
      // The angle is the full cone, so it is halved. For 60 degrees the outer limit is cos 30,
      // about 0.866, and the inner one is cos 24, about 0.914, taken at 80 percent of the half
      // angle.
      const float half = Clamp(l.spotAngle, 0.1f, 179.0f) * 0.5f * kDeg2Rad;
      spot[k] = Vec4(Normalize(l.direction), std::cos(half));
      params[k].y = std::cos(half * 0.8f);
    }
  }
  glUniform1i(b.lightCount, count);
  glUniform4fv(b.lightPosition, kMaxLightsPerDraw, glm::value_ptr(position[0]));
  glUniform4fv(b.lightColor, kMaxLightsPerDraw, glm::value_ptr(color[0]));
  glUniform4fv(b.lightSpot, kMaxLightsPerDraw, glm::value_ptr(spot[0]));
  glUniform4fv(b.lightParams, kMaxLightsPerDraw, glm::value_ptr(params[0]));
}

// Uploads the material's values by walking the uniforms the program has, not those the material
// holds. Plain values are skipped when the program's last upload was for the same material, main
// texture and pass, so a material edited in the middle of a pass may keep its earlier values until
// the next one.
void GlRenderer::SetMaterialUniforms(GlProgram& program, const cw::DrawItem& item,
                                     const CameraPass&) {
  const Material& m = *item.material;
  const bool same = program.materialId == m.id() &&
                    program.materialTexture == item.mainTexture.get() &&
                    program.materialSerial == passSerial_;
  for (const GlProgram::MaterialUniform& u : program.materialUniforms()) {
    if (u.textureUnit >= 0) {
      // Texture units are shared by every program: bind on every draw.
      GLuint tex = whiteTexture_;
      // The item's own main texture takes precedence over the material's. The white texture
      // remains when neither supplies one, or when the render texture is the current target.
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
            // The count is capped at the array size in the shader: 12 values for an array of 8
            // upload the first 8. An empty array leaves the uniform as it was.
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
        // A vec4 may be a colour or a plain vector. Only names found among the material's colours
        // are converted from sRGB, and vectors pass through unchanged.
        auto c = m.colors().find(u.name);
        const Vec4 v =
            c != m.colors().end() ? SrgbToLinear(c->second).ToVec4() : m.GetVector(u.name);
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

// Draws one submesh. Items without a material, GPU mesh or indices are skipped before any state
// changes here. The error program gets no material values and is drawn opaque and two-sided.
void GlRenderer::DrawItem(const CameraPass& pass, const cw::DrawItem& item) {
  if (item.material == nullptr) return;
  GpuMesh* gm = Mesh(item.mesh);
  if (gm == nullptr) return;
  const SubMesh sub = item.mesh->GetSubMesh(item.submesh);
  if (sub.indexCount == 0) return;
  GlProgram* program = ProgramFor(item, pass);
  const bool error = program == errorProgram_.get();
  if (program != currentProgram_) {
    glUseProgram(program->id());
    currentProgram_ = program;
  }
  if (program->passSerial != passSerial_) SetPassUniforms(*program, pass);

  const GlProgram::Builtins& b = program->builtins();
  glUniformMatrix4fv(b.objectToWorld, 1, GL_FALSE, glm::value_ptr(item.objectToWorld));
  if (b.normalMatrix >= 0) {
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // multiplies the normal's x by 0.5. Programs without this uniform are spared the inverse.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.objectToWorld)));
    glUniformMatrix3fv(b.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
  }
  SetColor(b.tint, item.tint);
  SetLights(*program, pass, item);
  SetShadowUniforms(*program, item);
  // When shadows are inactive, a substitute is bound so the unit does not keep a map from an
  // earlier pass.
  if (b.shadowLight >= 0) BindTexture(kShadowMapUnit, shadowActive_ ? shadowMap_ : noShadowMap_);
  if (!error) SetMaterialUniforms(*program, item, pass);
  // Last: making a render texture for a material may have changed state.
  ApplyState(error ? RenderMode::Opaque : item.material->renderMode(),
             error ? CullMode::Off : item.material->cullMode());

  glBindVertexArray(gm->vao);
  // With an element buffer bound, the last argument is a byte offset, not a pointer: an indexStart
  // of 6 becomes 24.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.indexStart) * sizeof(std::uint32_t)));
  ++drawCalls_;
  triangles_ += sub.indexCount / 3;
}

// Copies the colour of a multisampled render texture into the framebuffer that is sampled later.
// An msFbo of 0 means there is nothing to resolve.
void GlRenderer::ResolveTarget(const RenderTexture& target) {
  const GpuTarget* t = FindTarget(target);
  if (t == nullptr || t->msFbo == 0) return;
  // Blits are clipped by the scissor, so the pass's rectangle would otherwise limit the copy to
  // part of the texture.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t->msFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t->fbo);
  glBlitFramebuffer(0, 0, t->width, t->height, 0, 0, t->width, t->height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::DrawPass(const CameraPass& pass) {
  // A new serial makes the pass, light and material values cached in every program out of date at
  // once, without visiting the programs.
  ++passSerial_;
  // The sky, the UI and render-texture set-up change state behind the cache's back.
  stateValid_ = false;
  currentProgram_ = nullptr;
  // This must come before BindTarget, which then sets the framebuffer and viewport that the
  // camera's own draws rely on.
  DrawShadowMap(pass);
  passVariant_ = PassVariantOf(pass);
  BindTarget(pass);
  Clear(pass);
  stateValid_ = false;
  currentProgram_ = nullptr;
  bool skyPending = pass.clearFlags == CameraClearFlags::Skybox;
  for (const cw::DrawItem& item : pass.items) {
    // This relies on the items being ordered by queue. The sky goes in before the first item past
    // the opaque range, so transparent items blend over it. If no such item exists, it is drawn
    // after the loop.
    if (skyPending && item.queue > RenderQueue::GeometryLast) {
      DrawSky(pass);
      skyPending = false;
    }
    DrawItem(pass, item);
  }
  if (skyPending) DrawSky(pass);
  if (pass.target) ResolveTarget(*pass.target);
  glDisable(GL_FRAMEBUFFER_SRGB);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  currentTarget_ = nullptr;
}

}  // namespace cw
