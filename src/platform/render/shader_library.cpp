// The game's built-in shaders (GLSL 330 core bodies; the backend adds the prelude described in
// shader.h).

#include <vector>

#include "platform/render/shader.h"

namespace cw {
namespace {

// Shared by the lit and unlit shaders: world position, normal, uv and colour to the fragment.
constexpr const char* kSurfaceVertex = R"(
uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
void main() {
  vec4 world = cw_ObjectToWorld * vec4(cw_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = cw_NormalMatrix * cw_Normal;
  v_UV = cw_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = cw_Color;
  gl_Position = cw_MatrixVP * world;
}
)";

constexpr const char* kStandardFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Cutoff;
uniform float _Glossiness;
uniform float _Metallic;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
  vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color * cw_Tint;
#ifdef CW_MODE_CUTOUT
  if (albedo.a < _Cutoff) discard;
#endif
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 color = cw_Lighting(v_WorldPos, n, albedo.rgb, _Glossiness, _Metallic);
  color += _EmissionColor.rgb;
  cw_FragColor = cw_Output(cw_ApplyFog(color, v_WorldPos), albedo.a);
}
)";

constexpr const char* kUnlitFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
  vec4 c = texture(_MainTex, v_UV) * _Color * v_Color * cw_Tint;
#ifdef CW_MODE_CUTOUT
  if (c.a < _Cutoff) discard;
#endif
  cw_FragColor = cw_Output(cw_ApplyFog(c.rgb, v_WorldPos), c.a);
}
)";

// Sprites and particles: no lighting, no fog, colour from texture, material, vertex and tint.
constexpr const char* kFlatVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
out vec4 v_Color;
void main() {
  v_UV = cw_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = cw_Color;
  gl_Position = cw_MatrixVP * (cw_ObjectToWorld * vec4(cw_Position, 1.0));
}
)";

constexpr const char* kFlatFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;
in vec2 v_UV;
in vec4 v_Color;
void main() {
  vec4 c = texture(_MainTex, v_UV) * _Color * v_Color * cw_Tint;
#ifdef CW_MODE_CUTOUT
  if (c.a < _Cutoff) discard;
#endif
  cw_FragColor = cw_Output(c.rgb, c.a);
}
)";

ShaderDesc Describe(const char* name, const char* vertex, const char* fragment, RenderMode mode,
                    CullMode cull) {
  ShaderDesc d;
  d.name = name;
  d.vertexSource = vertex;
  d.fragmentSource = fragment;
  d.defaultMode = mode;
  d.defaultCull = cull;
  d.colors["_Color"] = Color::white();
  d.floats["_Cutoff"] = 0.5f;
  d.vectors["_MainTex_ST"] = Vec4(1.0f, 1.0f, 0.0f, 0.0f);
  return d;
}

}  // namespace

std::vector<ShaderDesc> BuiltInShaders() {
  std::vector<ShaderDesc> out;
  ShaderDesc standard =
      Describe("Standard", kSurfaceVertex, kStandardFragment, RenderMode::Opaque, CullMode::Back);
  standard.floats["_Glossiness"] = 0.5f;
  standard.floats["_Metallic"] = 0.0f;
  standard.colors["_EmissionColor"] = Color::black();
  out.push_back(std::move(standard));
  out.push_back(
      Describe("Unlit", kSurfaceVertex, kUnlitFragment, RenderMode::Opaque, CullMode::Back));
  out.push_back(
      Describe("Sprite", kFlatVertex, kFlatFragment, RenderMode::Transparent, CullMode::Off));
  out.push_back(
      Describe("Particle", kFlatVertex, kFlatFragment, RenderMode::Additive, CullMode::Off));
  return out;
}

}  // namespace cw
