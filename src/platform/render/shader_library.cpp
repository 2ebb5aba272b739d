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

// The lit shader's vertex stage: with CW_VERTEX_LIGHTING (dense meshes) it also sums the
// lights here, keeping the shadowed light apart so the pixel stage can shadow it.
constexpr const char* kStandardVertex = R"(
uniform vec4 _MainTex_ST;
uniform float _Glossiness;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
flat out vec2 v_SpecularPower;
#ifdef CW_VERTEX_LIGHTING
uniform float _Wrap;
uniform float _RimPower;
out vec3 v_Diffuse;
out vec3 v_Specular;
out vec3 v_MainDiffuse;
out vec3 v_MainSpecular;
out vec3 v_ShadowCoord;
#ifdef CW_WAX
out vec3 v_Through;
out float v_Rim;
#endif
#endif
void main() {
  vec4 world = cw_ObjectToWorld * vec4(cw_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = cw_NormalMatrix * cw_Normal;
  v_UV = cw_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = cw_Color;
  v_SpecularPower = cw_SpecularPower(_Glossiness);
#ifdef CW_VERTEX_LIGHTING
  vec3 n = normalize(v_Normal);
#ifdef CW_WAX
  float wrap = _Wrap;
  bool wax = true;
#else
  float wrap = 0.0;
  bool wax = false;
#endif
  vec3 through;
  cw_VertexLighting(world.xyz, n, _Glossiness, wrap, wax, v_Diffuse, v_Specular, v_MainDiffuse,
                    v_MainSpecular, through);
  v_ShadowCoord = cw_ShadowCoord(world.xyz, n);
#ifdef CW_WAX
  v_Through = through;
  v_Rim = _RimPower > 0.0
              ? pow(1.0 - max(dot(n, normalize(cw_CameraPosition - world.xyz)), 0.0), _RimPower)
              : 0.0;
#endif
#endif
  gl_Position = cw_MatrixVP * world;
}
)";

// Has two lighting paths, and its inputs must match the outputs of kStandardVertex under the same
// keywords. With CW_VERTEX_LIGHTING it combines the interpolated sums and multiplies only the main
// light's share by the per-pixel shadow; otherwise it lights here, flipping the normal on back
// faces. In the vertex-lit path _Metallic moves the specular colour from 0.04 grey to the albedo
// while removing diffuse: at 0 diffuse is full, at 1 it is gone. Cutout discards before any
// lighting work, and emission is added before fog, so fog covers it too.
constexpr const char* kStandardFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Cutoff;
uniform float _Glossiness;
uniform float _Metallic;
uniform float _Wrap;
uniform vec4 _SubsurfaceColor;
uniform vec4 _RimColor;
uniform float _RimPower;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
flat in vec2 v_SpecularPower;
#ifdef CW_VERTEX_LIGHTING
in vec3 v_Diffuse;
in vec3 v_Specular;
in vec3 v_MainDiffuse;
in vec3 v_MainSpecular;
in vec3 v_ShadowCoord;
#ifdef CW_WAX
in vec3 v_Through;
in float v_Rim;
#endif
#endif
void main() {
  vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color * cw_Tint;
#ifdef CW_MODE_CUTOUT
  if (albedo.a < _Cutoff) discard;
#endif
#ifdef CW_VERTEX_LIGHTING
  float shadow = 1.0;
#ifdef CW_SHADOWS
  shadow = cw_ShadowAt(v_ShadowCoord);
#endif
  vec3 specColor = mix(vec3(0.04), albedo.rgb, _Metallic);
  vec3 color = cw_Ambient.rgb * albedo.rgb +
               albedo.rgb * (1.0 - _Metallic) * (v_Diffuse + v_MainDiffuse * shadow) +
               specColor * (v_Specular + v_MainSpecular * shadow);
#ifdef CW_WAX
  color += v_Through * _SubsurfaceColor.rgb * albedo.rgb +
           _RimColor.rgb * v_Rim * (cw_Ambient.rgb + vec3(0.25));
#endif
  color += _EmissionColor.rgb;
  cw_FragColor = cw_Output(cw_ApplyFog(color, v_WorldPos), albedo.a);
#else
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
#ifdef CW_WAX
  vec3 color = cw_LightingSpecular(v_WorldPos, n, albedo.rgb, v_SpecularPower, _Metallic, _Wrap,
                                   _SubsurfaceColor.rgb * albedo.rgb,
                                   vec4(_RimColor.rgb, _RimPower));
#else
  vec3 color = cw_LightingSpecular(v_WorldPos, n, albedo.rgb, v_SpecularPower, _Metallic, 0.0,
                                   vec3(0.0), vec4(0.0));
#endif
  color += _EmissionColor.rgb;
  cw_FragColor = cw_Output(cw_ApplyFog(color, v_WorldPos), albedo.a);
#endif
}
)";

// Pairs with kSurfaceVertex, whose world position the fog needs. The cutout test uses the alpha of
// texture, material, vertex and tint multiplied together. Emission is added after that product, so
// a dark texture does not dim it, and before fog, so distance still fades it.
constexpr const char* kUnlitFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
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
  c.rgb += _EmissionColor.rgb;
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

// Glow scales colour but not alpha, so it changes neither the cutout test nor the alpha handed to
// cw_Output. A glow of 0.5 turns a channel of 0.4 into 0.6, and 0 leaves it as it is.
constexpr const char* kFlatFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;
uniform float _Glow;  // extra brightness (flames): the colour times 1 + glow
in vec2 v_UV;
in vec4 v_Color;
void main() {
  vec4 c = texture(_MainTex, v_UV) * _Color * v_Color * cw_Tint;
#ifdef CW_MODE_CUTOUT
  if (c.a < _Cutoff) discard;
#endif
  c.rgb *= 1.0 + _Glow;
  cw_FragColor = cw_Output(c.rgb, c.a);
}
)";

// Fills in what the built-in shaders have in common, so a new material draws its texture unchanged
// until properties are set. The sources are copied into the description's strings. Shader-specific
// defaults are added by the caller.
ShaderDesc Describe(const char* name, const char* vertex, const char* fragment, RenderMode mode,
                    CullMode cull) {
  ShaderDesc d;
  d.name = name;
  d.vertexSource = vertex;
  d.fragmentSource = fragment;
  d.defaultMode = mode;
  d.defaultCull = cull;
  // White is neutral, since the fragment stages multiply by _Color.
  d.colors["_Color"] = Color::white();
  // Read only in cutout mode, where pixels with alpha below one half are dropped.
  d.floats["_Cutoff"] = 0.5f;
  // Scale in xy, offset in zw: (2, 2, 0.5, 0) maps the uv (0.25, 0.25) to (1, 0.5). A scale of
  // zero would give every vertex the same uv, so the neutral value has to be 1, 1, 0, 0.
  d.vectors["_MainTex_ST"] = Vec4(1.0f, 1.0f, 0.0f, 0.0f);
  return d;
}

}  // namespace

// Builds a fresh list on each call and hands it to the caller by value. Each entry sets defaults
// for the properties its own stages read beyond the common ones.
std::vector<ShaderDesc> BuiltInShaders() {
  std::vector<ShaderDesc> out;
  ShaderDesc standard =
      Describe("Standard", kStandardVertex, kStandardFragment, RenderMode::Opaque, CullMode::Back);
  // Set only here, because the other sources have no CW_VERTEX_LIGHTING branch.
  standard.vertexLighting = true;
  standard.floats["_Glossiness"] = 0.5f;
  // Not metallic: full diffuse and a faint grey highlight.
  standard.floats["_Metallic"] = 0.0f;
  // Black adds nothing, so a material gives off light only once this is changed.
  standard.colors["_EmissionColor"] = Color::black();
  // Wax (keyword CW_WAX): soft wrapped diffuse, light through thin parts, a gentle rim.
  standard.floats["_Wrap"] = 0.5f;
  // The wax colours, like _Wrap and _RimPower, take effect only under CW_WAX; other Standard
  // materials carry the values without any change to their look.
  standard.colors["_SubsurfaceColor"] = Color(1.0f, 0.55f, 0.3f);
  standard.colors["_RimColor"] = Color(1.0f, 0.85f, 0.7f);
  // A higher power narrows the rim. In the vertex-lit path a normal at a cosine of 0.5 to the view
  // gives (1 - 0.5)^3 = 0.125, an edge-on one gives 1, and a power of 0 turns the rim off.
  standard.floats["_RimPower"] = 3.0f;
  out.push_back(std::move(standard));
  ShaderDesc unlit =
      Describe("Unlit", kSurfaceVertex, kUnlitFragment, RenderMode::Opaque, CullMode::Back);
  // kUnlitFragment adds this colour too, so it also needs the neutral black.
  unlit.colors["_EmissionColor"] = Color::black();
  out.push_back(std::move(unlit));
  // Culling is off so that a flat quad stays visible from behind or when a negative scale mirrors
  // it.
  ShaderDesc sprite =
      Describe("Sprite", kFlatVertex, kFlatFragment, RenderMode::Transparent, CullMode::Off);
  sprite.floats["_Glow"] = 0.0f;
  out.push_back(std::move(sprite));
  // Uses the same two stages as Sprite and differs only in name and default mode. Additive
  // blending sums the colours, so overlapping particles brighten each other.
  ShaderDesc particle =
      Describe("Particle", kFlatVertex, kFlatFragment, RenderMode::Additive, CullMode::Off);
  particle.floats["_Glow"] = 0.0f;
  out.push_back(std::move(particle));
  return out;
}

}  // namespace cw
