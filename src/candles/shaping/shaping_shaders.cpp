/*
 * Colours the lathe blank by how deep each pixel lies in the wax. The vertex stage passes the
 * unscaled object-space position on, and the fragment stage turns it into a depth from 0 at the
 * outline toward 1 at the axis, which picks a colour from the layer gradient.
 */
#include "candles/shaping/shaping_shaders.h"

#include "platform/render/shader.h"

namespace cw {
namespace {

constexpr const char* kVertex = R"(
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec3 v_Local;
void main() {
  vec4 world = cw_ObjectToWorld * vec4(cw_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = cw_NormalMatrix * cw_Normal;
  v_Local = cw_Position;
  gl_Position = cw_MatrixVP * world;
}
)";

constexpr const char* kFragment = R"(
uniform vec4 _Color;
uniform float _Glossiness;
uniform float _CurrentRadius;
uniform float _MaxRadius;
uniform float ThresholdByDegrees[360];
uniform sampler2D _LayerGradient;
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec3 v_Local;

float Outline(float degrees) {
  float i0 = floor(degrees);
  float f = degrees - i0;
  int a = int(mod(i0, 360.0));
  int b = int(mod(i0 + 1.0, 360.0));
  return mix(ThresholdByDegrees[a], ThresholdByDegrees[b], f);
}

void main() {
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
#if defined(_DecideUp_X)
  vec2 p = v_Local.xz;
#elif defined(_DecideUp_Y)
  vec2 p = vec2(v_Local.x, v_Local.z);
#else
  vec2 p = vec2(v_Local.z, v_Local.y);
#endif
  float r = length(p);
#ifdef CW_LAYER_CYLINDER
  float depth = 1.0 - (r / 0.5) * _CurrentRadius / max(_MaxRadius, 1e-4);
#else
  float deg = degrees(atan(p.y, p.x));
  if (deg < 0.0) deg += 360.0;
  float outline = max(Outline(deg), 1e-4);
  float depth = 1.0 - r / outline;
#endif
  depth = clamp(depth, 0.0, 0.999);
  vec3 albedo = texture(_LayerGradient, vec2(depth, 0.5)).rgb * _Color.rgb;
  // Fresh cuts are a touch brighter than the dipped surface.
  albedo *= mix(1.0, 1.06, step(0.02, depth));
  vec3 color = cw_Lighting(v_WorldPos, n, albedo, _Glossiness, 0.0);
  vec3 toEye = normalize(cw_CameraPosition - v_WorldPos);
  float facing = clamp(dot(n, toEye), 0.0, 1.0);
  color += albedo * pow(1.0 - facing, 3.0) * 0.25;
  cw_FragColor = cw_Output(cw_ApplyFog(color, v_WorldPos), 1.0);
}
)";

}  // namespace

void RegisterShapingShaders() {
  ShaderDesc blank;
  blank.name = kShapingBlankShader;
  blank.vertexSource = kVertex;
  blank.fragmentSource = kFragment;
  blank.colors["_Color"] = Color::white();
  blank.floats["_Glossiness"] = 0.45f;
  // At zero the cylinder variant computes depth 1, clamped to 0.999, until a real radius is set.
  blank.floats["_CurrentRadius"] = 0.0f;
  blank.floats["_MaxRadius"] = 0.5f;
  ShaderRegistry::Register(blank);
}

}  // namespace cw
