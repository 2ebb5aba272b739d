#pragma once
// GLSL sources of the backend's own programs (the material programs come from the shader
// registry).

namespace cw::gl {

// A body without its "#version" line (for programs whose header brings the helpers).
inline const char* WithoutVersion(const char* source) {
  const char* p = source;
  while (*p != '\0' && *p != '\n') ++p;
  return *p == '\n' ? p + 1 : p;
}

inline constexpr const char* kErrorVertex = R"(
void main() { gl_Position = cw_MatrixVP * (cw_ObjectToWorld * vec4(cw_Position, 1.0)); }
)";
inline constexpr const char* kErrorFragment = R"(
void main() { cw_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// The sky: one triangle over the viewport at the far plane, drawn after the opaque draws with
// the depth test so only the pixels they left show it. Each corner carries its far point (in
// homogeneous form, which interpolates exactly); the fragment only divides and normalises.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 u_InverseViewProjection;
out vec4 v_Far;
out float v_NdcY;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_Far = u_InverseViewProjection * vec4(p, 1.0, 1.0);
  v_NdcY = p.y;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";
inline constexpr const char* kSkyFragment = R"(#version 330 core
uniform vec3 u_Camera;
uniform int u_Gradient;
uniform int u_Orthographic;
uniform vec4 u_Solid;
uniform vec4 u_Top;
uniform vec4 u_Horizon;
uniform vec4 u_Bottom;
uniform vec4 u_OutputParams;
in vec4 v_Far;
in float v_NdcY;
out vec4 o_Color;
vec3 ToneMap(vec3 c);
vec3 EncodeSrgb(vec3 c);
void main() {
  vec3 c = u_Solid.rgb;
  if (u_Gradient != 0) {
    float h = u_Orthographic != 0 ? v_NdcY * 0.5 : normalize(v_Far.xyz / v_Far.w - u_Camera).y;
    if (h >= 0.0) {
      c = mix(u_Horizon.rgb, u_Top.rgb, pow(clamp(h, 0.0, 1.0), 0.6));
    } else {
      c = mix(u_Horizon.rgb, u_Bottom.rgb, clamp(-h * 3.0, 0.0, 1.0));
    }
  }
  if (u_OutputParams.x > 0.5) {
    c *= u_OutputParams.y;
    c = u_OutputParams.z > 0.5 ? ToneMap(c) : min(c, vec3(1.0));
  }
  if (u_OutputParams.w > 0.5) c = EncodeSrgb(c);
  o_Color = vec4(c, 1.0);
}
)";

inline constexpr const char* kUiVertex = R"(#version 330 core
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
inline constexpr const char* kUiFragment = R"(#version 330 core
uniform sampler2D u_Texture;
uniform int u_AlphaOnly;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
vec3 EncodeSrgb(vec3 c);
void main() {
  // Textures are sRGB and sample as linear; the UI blends in sRGB, as authored.
  vec4 t = texture(u_Texture, v_UV);
  o_Color = u_AlphaOnly != 0 ? vec4(v_Color.rgb, v_Color.a * t.a) : v_Color * vec4(EncodeSrgb(t.rgb), t.a);
}
)";

// Helpers linked into the built-in programs that need them (same formulas as color_space.h).
inline constexpr const char* kColorFunctions = R"(#version 330 core
vec3 EncodeSrgb(vec3 c) {
  c = max(c, vec3(0.0));
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
vec3 ToneMap(vec3 c) {
  const float start = 0.8;
  const float desaturation = 0.15;
  float peak = max(c.r, max(c.g, c.b));
  if (peak < start) return c;
  float d = 1.0 - start;
  float newPeak = 1.0 - d * d / (peak + d - start);
  c *= newPeak / peak;
  float g = 1.0 - 1.0 / (desaturation * (peak - newPeak) + 1.0);
  return mix(c, vec3(newPeak), g);
}
)";

// Post passes: one triangle over the target.
inline constexpr const char* kFullscreenVertex = R"(#version 330 core
out vec2 v_UV;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_UV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Glow, first step: the bright part of the (tone-mapped) scene, with a soft knee, from four
// filtered taps that cover a 4x4 block of the source.
inline constexpr const char* kBrightFragment = R"(#version 330 core
uniform sampler2D u_Source;
uniform vec2 u_SourceTexel;
uniform float u_Threshold;
uniform int u_Bright;  // 0: a plain downsample (the lower levels)
in vec2 v_UV;
out vec4 o_Color;
void main() {
  vec2 t = u_SourceTexel;
  vec3 c = texture(u_Source, v_UV + vec2(-t.x, -t.y)).rgb + texture(u_Source, v_UV + vec2(t.x, -t.y)).rgb +
           texture(u_Source, v_UV + vec2(-t.x, t.y)).rgb + texture(u_Source, v_UV + vec2(t.x, t.y)).rgb;
  c *= 0.25;
  if (u_Bright != 0) {
    float brightness = max(c.r, max(c.g, c.b));
    float knee = u_Threshold * 0.1;
    float soft = clamp(brightness - u_Threshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    float contribution = max(soft, brightness - u_Threshold) / max(brightness, 1e-4);
    c *= contribution;
  }
  o_Color = vec4(c, 1.0);
}
)";

// Glow, second step: a 9-texel gaussian along one axis in five filtered taps.
inline constexpr const char* kBlurFragment = R"(#version 330 core
uniform sampler2D u_Source;
uniform vec2 u_Step;  // one texel along the blur axis
in vec2 v_UV;
out vec4 o_Color;
void main() {
  vec3 c = texture(u_Source, v_UV).rgb * 0.227027;
  c += texture(u_Source, v_UV + u_Step * 1.384615).rgb * 0.316216;
  c += texture(u_Source, v_UV - u_Step * 1.384615).rgb * 0.316216;
  c += texture(u_Source, v_UV + u_Step * 3.230769).rgb * 0.070270;
  c += texture(u_Source, v_UV - u_Step * 3.230769).rgb * 0.070270;
  o_Color = vec4(c, 1.0);
}
)";

// The scene buffer to the screen. The buffer holds tone-mapped light; sampled without sRGB
// decoding it reads as the screen shows it (CW_ENCODE: decoded, so encode again). Variants by
// define (the software rasteriser runs both sides of a branch): CW_FXAA smooths edges (a small
// FXAA on the shown values), CW_BLOOM adds the glow (as light over the picture).
inline constexpr const char* kResolveFragment = R"(#version 330 core
uniform sampler2D u_Scene;
uniform sampler2D u_Glow;  // the glow levels folded into the largest (at 1/4 size)
uniform vec2 u_Texel;
uniform float u_BloomIntensity;
in vec2 v_UV;
out vec4 o_Color;
vec3 EncodeSrgb(vec3 c);
vec3 Sample(vec2 uv) { return texture(u_Scene, uv).rgb; }
#ifdef CW_FXAA
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 Fxaa(vec2 uv, vec3 m) {
  float lNW = Luma(Sample(uv + vec2(-1.0, -1.0) * u_Texel));
  float lNE = Luma(Sample(uv + vec2(1.0, -1.0) * u_Texel));
  float lSW = Luma(Sample(uv + vec2(-1.0, 1.0) * u_Texel));
  float lSE = Luma(Sample(uv + vec2(1.0, 1.0) * u_Texel));
  float lM = Luma(m);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.05, lMax * 0.125)) return m;
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float rcpMin = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * rcpMin, vec2(-8.0), vec2(8.0)) * u_Texel;
  vec3 a = 0.5 * (Sample(uv + dir * (1.0 / 3.0 - 0.5)) + Sample(uv + dir * (2.0 / 3.0 - 0.5)));
  vec3 b = a * 0.5 + 0.25 * (Sample(uv - dir * 0.5) + Sample(uv + dir * 0.5));
  float lB = Luma(b);
  return (lB < lMin || lB > lMax) ? a : b;
}
#endif
void main() {
  vec3 c = Sample(v_UV);
#ifdef CW_FXAA
  c = Fxaa(v_UV, c);
#endif
#ifdef CW_ENCODE
  c = EncodeSrgb(c);
#endif
#ifdef CW_BLOOM
  vec3 glow = texture(u_Glow, v_UV).rgb * u_BloomIntensity;
  // The glow is linear light and the picture is as shown: sqrt is close enough to the sRGB
  // curve for a soft glow, at a fraction of its cost.
  c += sqrt(glow) * (1.0 - c);
#endif
  o_Color = vec4(c, 1.0);
}
)";

// The shadow map: depth only, from the light.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
uniform mat4 u_LightViewProjection;
uniform mat4 u_ObjectToWorld;
void main() { gl_Position = u_LightViewProjection * (u_ObjectToWorld * vec4(a_Position, 1.0)); }
)";
inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// Cutout casters: only the texels that pass the material's alpha test cast (leaves, lace).
inline constexpr const char* kShadowCutoutVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_LightViewProjection;
uniform mat4 u_ObjectToWorld;
uniform vec4 u_MainTexST;
out vec2 v_UV;
out float v_Alpha;
void main() {
  v_UV = a_UV * u_MainTexST.xy + u_MainTexST.zw;
  v_Alpha = a_Color.a;
  gl_Position = u_LightViewProjection * (u_ObjectToWorld * vec4(a_Position, 1.0));
}
)";
inline constexpr const char* kShadowCutoutFragment = R"(#version 330 core
uniform sampler2D u_MainTex;
uniform float u_Alpha;
uniform float u_Cutoff;
in vec2 v_UV;
in float v_Alpha;
void main() {
  if (texture(u_MainTex, v_UV).a * u_Alpha * v_Alpha < u_Cutoff) discard;
}
)";

}  // namespace cw::gl
