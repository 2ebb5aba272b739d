/*
 * Holds the sources of two lit shaders and registers them by name. Both use the same vertex stage,
 * multiply the vertex colour by _Color, and turn the normal round on back faces so that inner
 * walls are lit too. Wax then varies its look with _Density and the view angle, while CandleGlow
 * adds light that falls off around a point.
 */
#include "candles/waxmold/wax_shaders.h"

#include "platform/render/shader.h"

namespace cw::content {
namespace {

// The out names and types have to match the in variables of both fragment sources, or the programs
// will not link. Interpolation shortens the normal, which is why each fragment stage normalizes it
// again.
constexpr const char* kVertex = R"(
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec4 v_Color;
void main() {
  vec4 world = cw_ObjectToWorld * vec4(cw_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = cw_NormalMatrix * cw_Normal;
  v_Color = cw_Color;
  gl_Position = cw_MatrixVP * world;
}
)";

// _Density 2.5 gives cooled 0.5, hence gloss 0.6 and alpha 0.95 before the rim fade. On a fully
// edge-on rim the fade factor is 1 - 4 * _DepthFadeDist, so 0.25 already makes it transparent, and
// the final clamp catches larger values.
constexpr const char* kWaxFragment = R"(
uniform vec4 _Color;
uniform float _Density;
uniform float _DepthFadeDist;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec4 v_Color;
void main() {
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(cw_CameraPosition - v_WorldPos);
  float facing = clamp(dot(n, toEye), 0.0, 1.0);
  float cooled = clamp(_Density / 5.0, 0.0, 1.0);
  vec3 albedo = (_Color * v_Color).rgb;
  // Liquid wax is brighter and wet; cooled wax is matte and a touch paler.
  albedo = mix(albedo * 1.08 + 0.04, mix(albedo, vec3(1.0), 0.08), cooled);
  float gloss = mix(0.85, 0.35, cooled);
  vec3 color = cw_Lighting(v_WorldPos, n, albedo, gloss, 0.0);
  // Light through the wax at glancing angles.
  color += albedo * pow(1.0 - facing, 3.0) * 0.35;
  float alpha = mix(0.9, 1.0, cooled);
  alpha *= 1.0 - _DepthFadeDist * pow(1.0 - facing, 4.0) * 4.0;
  cw_FragColor = cw_Output(cw_ApplyFog(color, v_WorldPos), clamp(alpha, 0.0, 1.0));
}
)";

constexpr const char* kGlowFragment = R"(
uniform vec4 _Color;
uniform vec4 _GlowPos;
uniform float _High;
uniform float _GlowStrength;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec4 v_Color;
void main() {
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 albedo = (_Color * v_Color).rgb;
  vec3 color = cw_Lighting(v_WorldPos, n, albedo, 0.4, 0.0);
  float d = length(v_WorldPos - _GlowPos.xyz) / max(_High, 0.001);
  float glow = clamp(1.0 - d, 0.0, 1.0);
  color += vec3(1.0, 0.62, 0.25) * glow * glow * _GlowStrength;
  cw_FragColor = cw_Output(cw_ApplyFog(color, v_WorldPos), 1.0);
}
)";

}  // namespace

void RegisterWaxShaders() {
  ShaderDesc wax;
  wax.name = "Wax";
  wax.vertexSource = kVertex;
  wax.fragmentSource = kWaxFragment;
  // Liquid wax has an alpha of 0.9 or less, so it needs a blending mode; CandleGlow writes alpha 1
  // and keeps the default.
  wax.defaultMode = RenderMode::Premultiply;
  wax.colors["_Color"] = Color::white();
  // A material that sets neither float shows liquid wax with no rim fade.
  wax.floats["_Density"] = 0.0f;
  wax.floats["_DepthFadeDist"] = 0.0f;
  ShaderRegistry::Register(wax);

  ShaderDesc glow;
  glow.name = "CandleGlow";
  glow.vertexSource = kVertex;
  glow.fragmentSource = kGlowFragment;
  glow.colors["_Color"] = Color::white();
  glow.vectors["_GlowPos"] = Vec4(0.0f);
  glow.floats["_High"] = 1.0f;
  glow.floats["_GlowStrength"] = 0.8f;
  ShaderRegistry::Register(glow);
}

}  // namespace cw::content
