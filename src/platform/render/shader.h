#pragma once
// Shader programs by name. A material names its shader; the GPU backend compiles the program the
// first time a material uses it (once per set of enabled keywords and render mode).
//
// Built in: "Standard" (lit: ambient + diffuse + Blinn-Phong specular from every light of the
// draw, fog; render modes Opaque / Cutout / Transparent / Premultiply; dense meshes light per
// vertex, with the shadow still looked up per pixel), "Unlit", "Sprite" and
// "Particle" (Additive or Transparent). Levels add their own (wax, glow, lathe outline...) with
// ShaderRegistry::Register before the first material uses them.
//
// Writing a shader: the sources are GLSL 330 core bodies without a #version line. The backend
// puts a prelude in front of each stage that gives:
//   #define CW_VERTEX or CW_FRAGMENT, one #define per enabled material keyword, and
//   #define CW_MODE_OPAQUE | CW_MODE_CUTOUT | CW_MODE_TRANSPARENT | CW_MODE_PREMULTIPLY |
//           CW_MODE_ADDITIVE for the material's render mode;
//   vertex inputs  cw_Position (location 0, vec3), cw_Normal (1, vec3), cw_UV (2, vec2),
//                  cw_Color (3, vec4; white when the mesh has no colours);
//   uniforms       mat4 cw_ObjectToWorld, cw_MatrixV, cw_MatrixP, cw_MatrixVP; mat3
//                  cw_NormalMatrix; vec3 cw_CameraPosition; float cw_Time (game seconds);
//                  vec4 cw_Tint (per-renderer colour, e.g. a sprite's); vec4 cw_Ambient;
//                  the draw's lights and fog;
//   fragment helpers
//     vec3 cw_Lighting(vec3 worldPos, vec3 normal, vec3 albedo, float gloss, float metallic)
//     vec3 cw_ApplyFog(vec3 color, vec3 worldPos)      (no-op while fog is off)
//     vec4 cw_Output(vec3 color, float alpha)           (alpha / premultiply per render mode)
//   and the fragment output cw_FragColor.
// Material properties reach uniforms of the same name: floats as float, colours and vectors as
// vec4, textures as sampler2D (an unset texture samples white), float arrays as float[N].

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {

// How a material's pixels combine with what is already drawn.
enum class RenderMode {
  Opaque,       // no blending, depth written
  Cutout,       // alpha test against _Cutoff, depth written
  Transparent,  // alpha blending, no depth write
  Premultiply,  // colour multiplied by alpha, then One / OneMinusSrcAlpha; no depth write
  Additive,     // colour * alpha added; no depth write
};

enum class CullMode { Back, Front, Off };

// Render queue values: lower queues draw first.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
// Queues above this one are sorted back to front.
inline constexpr int GeometryLast = 2500;
}  // namespace RenderQueue

// The queue a render mode draws in unless a material says otherwise.
int DefaultQueue(RenderMode mode) noexcept;

struct ShaderDesc {
  std::string name;
  std::string vertexSource;
  std::string fragmentSource;
  RenderMode defaultMode = RenderMode::Opaque;
  CullMode defaultCull = CullMode::Back;
  // Property values a new material of this shader starts with.
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, Vec4, std::less<>> vectors;
  // The shader also compiles with CW_VERTEX_LIGHTING, lighting per vertex instead of per pixel;
  // the backend picks it for dense meshes (RenderFeatures::vertexLightingFrom).
  bool vertexLighting = false;
};

class ShaderRegistry {
 public:
  // Adds or replaces a shader. Replacing one recompiles it on its next use.
  static void Register(ShaderDesc desc);
  // The shader of that name, or nullptr.
  static const ShaderDesc* Find(std::string_view name);
  static bool Has(std::string_view name) { return Find(name) != nullptr; }
  static std::vector<std::string> Names();
  // Grows whenever a shader is registered or replaced (backends drop compiled programs).
  static std::uint64_t version();
};

}  // namespace cw
