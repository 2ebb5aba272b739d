#pragma once
// GLSL sources of the backend's own programs (the material programs come from the shader
// registry).

namespace cw::gl {

inline constexpr const char* kErrorVertex = R"(
void main() { gl_Position = cw_MatrixVP * (cw_ObjectToWorld * vec4(cw_Position, 1.0)); }
)";
inline constexpr const char* kErrorFragment = R"(
void main() { cw_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 v_Ndc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_Ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";
inline constexpr const char* kSkyFragment = R"(#version 330 core
uniform mat4 u_InverseViewProjection;
uniform vec3 u_Camera;
uniform int u_Gradient;
uniform int u_Orthographic;
uniform vec4 u_Solid;
uniform vec4 u_Top;
uniform vec4 u_Horizon;
uniform vec4 u_Bottom;
in vec2 v_Ndc;
out vec4 o_Color;
void main() {
  vec3 c = u_Solid.rgb;
  if (u_Gradient != 0) {
    float h;
    if (u_Orthographic != 0) {
      h = v_Ndc.y * 0.5;
    } else {
      vec4 far = u_InverseViewProjection * vec4(v_Ndc, 1.0, 1.0);
      h = normalize(far.xyz / far.w - u_Camera).y;
    }
    if (h >= 0.0) {
      c = mix(u_Horizon.rgb, u_Top.rgb, pow(clamp(h, 0.0, 1.0), 0.6));
    } else {
      c = mix(u_Horizon.rgb, u_Bottom.rgb, clamp(-h * 3.0, 0.0, 1.0));
    }
  }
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
void main() {
  vec4 t = texture(u_Texture, v_UV);
  o_Color = u_AlphaOnly != 0 ? vec4(v_Color.rgb, v_Color.a * t.a) : v_Color * t;
}
)";

}  // namespace cw::gl
