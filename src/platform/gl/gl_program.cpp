/*
 * Turns shader text into linked programs and records where their uniforms live. Build compiles
 * both stages, links them and lets Introspect look up the engine's cw_ uniforms and list the rest
 * as material uniforms, giving 2D samplers their texture units. MaterialPrelude writes the GLSL
 * that declares those same cw_ names, so a rename has to be made in both places: a name that is
 * not found yields location -1, which GL silently ignores when set. A current GL context is needed
 * throughout, destruction included.
 */
#include "platform/gl/gl_program.h"

#include <algorithm>
#include <cstring>

namespace cw {
namespace {

// Returns 0 on failure, with the shader already deleted. Header and body go to GL as two strings
// that it joins; explicit lengths are passed because a string_view need not end in a null
// character.
GLuint Compile(GLenum stage, std::string_view header, std::string_view body, std::string* log) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[2] = {header.data(), body.data()};
  const GLint lengths[2] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminator and may be 0, so at least one character is kept.
  // Reading the text through c_str() later drops the terminator from the message.
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  if (log != nullptr) {
    *log =
        std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + text.c_str();
  }
  glDeleteShader(shader);
  return 0;
}

// Other sampler types are still listed as material uniforms but keep textureUnit -1. The shadow
// map is a sampler2DShadow and gets its unit separately in Introspect.
bool IsSampler(GLenum type) {
  return type == GL_SAMPLER_2D;
}

}  // namespace

// Each failure path frees what exists so far: a failed fragment stage deletes the vertex shader,
// and a failed link lets the unique_ptr destroy the program. A null `log` is accepted.
std::unique_ptr<GlProgram> GlProgram::Build(std::string_view vertexHeader,
                                            std::string_view vertexBody,
                                            std::string_view fragmentHeader,
                                            std::string_view fragmentBody, std::string* log) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexHeader, vertexBody, log);
  if (vs == 0) return nullptr;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentHeader, fragmentBody, log);
  if (fs == 0) {
    glDeleteShader(vs);
    return nullptr;
  }
  std::unique_ptr<GlProgram> program(new GlProgram());
  program->id_ = glCreateProgram();
  glAttachShader(program->id_, vs);
  glAttachShader(program->id_, fs);
  glLinkProgram(program->id_);
  // The linked program keeps its own executable, so the shaders can go whether or not linking
  // worked. Detaching first lets the deletion take effect at once instead of waiting for the
  // program.
  glDetachShader(program->id_, vs);
  glDetachShader(program->id_, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program->id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program->id_, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program->id_, length, nullptr, text.data());
    if (log != nullptr) *log = std::string("link: ") + text.c_str();
    return nullptr;
  }
  program->Introspect();
  return program;
}

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

// Runs only after a successful link, since locations do not exist before it. A uniform the shader
// declares but does not use is dropped by GL and stays at -1. For arrays such as cw_LightPosition
// the plain name gives the location of the first element.
void GlProgram::Introspect() {
  Builtins& b = builtins_;
  b.objectToWorld = Location("cw_ObjectToWorld");
  b.normalMatrix = Location("cw_NormalMatrix");
  b.matrixV = Location("cw_MatrixV");
  b.matrixP = Location("cw_MatrixP");
  b.matrixVP = Location("cw_MatrixVP");
  b.cameraPosition = Location("cw_CameraPosition");
  b.time = Location("cw_Time");
  b.tint = Location("cw_Tint");
  b.ambient = Location("cw_Ambient");
  b.lightCount = Location("cw_LightCount");
  b.lightPosition = Location("cw_LightPosition");
  b.lightColor = Location("cw_LightColor");
  b.lightSpot = Location("cw_LightSpot");
  b.lightParams = Location("cw_LightParams");
  b.fogOn = Location("cw_FogOn");
  b.fogColor = Location("cw_FogColor");
  b.fogDensity = Location("cw_FogDensity");
  b.outputParams = Location("cw_OutputParams");
  b.shadowLight = Location("cw_ShadowLight");
  b.shadowMatrix = Location("cw_ShadowMatrix");
  b.shadowParams = Location("cw_ShadowParams");

  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  GLint maxLength = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
  std::string buffer(static_cast<std::size_t>(std::max(maxLength, 1)), '\0');
  // glUniform1i writes to the program in use, so it must be bound before any sampler unit is set.
  // The function ends with no program bound, whatever was bound before.
  glUseProgram(id_);
  const GLint shadowMap = Location("cw_ShadowMap");
  // Material samplers count up from 0, so fifteen of them fill units 0 to 14; one more would
  // collide with the shadow map.
  if (shadowMap >= 0) glUniform1i(shadowMap, kShadowMapUnit);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), maxLength, &length, &size, &type,
                       buffer.data());
    std::string name(buffer.data(), static_cast<std::size_t>(length));
    // rfind with position 0 is a prefix test. Engine uniforms were handled above, and gl_ names
    // belong to GLSL itself.
    if (name.rfind("cw_", 0) == 0 || name.rfind("gl_", 0) == 0) continue;
    // GL lists an array once, under its first element: u_Weights[0] with size 4 is stored as
    // u_Weights, size 4.
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "[0]") == 0) {
      name.resize(name.size() - 3);
    }
    MaterialUniform u;
    u.location = glGetUniformLocation(id_, name.c_str());
    // Members of uniform blocks are active too but have no location of their own, so they are left
    // out.
    if (u.location < 0) continue;
    u.name = std::move(name);
    u.type = type;
    u.size = size;
    if (IsSampler(type)) {
      // The unit is stored in the program, so later draws only need to bind the texture to
      // textureUnit.
      u.textureUnit = unit++;
      glUniform1i(u.location, u.textureUnit);
    }
    uniforms_.push_back(std::move(u));
  }
  glUseProgram(0);
}

// The result is meant to stand before a shader body that has no #version of its own, because GLSL
// allows that line only at the start. `defines` comes before the shared code since its #if blocks
// test macros such as CW_FOG, CW_SHADOWS and CW_FILMIC.
std::string MaterialPrelude(bool vertexStage, std::string_view defines) {
  std::string s = "#version 330 core\n";
  s += vertexStage ? "#define CW_VERTEX 1\n" : "#define CW_FRAGMENT 1\n";
  s += defines;
  // Shared by both stages. The shininess exponent is 2 for gloss 0, 64 for 0.5 and 2048 for 1.
  // Local lights fade with the squared distance over the squared range: with range 10, a point 5
  // away gets x = 1 - 25/100 = 0.75 and attenuation 0.5625, and at 10 the light is skipped.
  // Directional lights (w 0) do not fade. The floor of 1e-8 avoids dividing by zero at the light
  // itself. No cosine is below -1, so a cone value under -1.5 can safely mean no cone.
  s += R"(
#define CW_MAX_LIGHTS 6
uniform mat4 cw_ObjectToWorld;
uniform mat3 cw_NormalMatrix;
uniform mat4 cw_MatrixV;
uniform mat4 cw_MatrixP;
uniform mat4 cw_MatrixVP;
uniform vec3 cw_CameraPosition;
uniform float cw_Time;
uniform vec4 cw_Tint;
uniform vec4 cw_Ambient;
uniform int cw_LightCount;
uniform vec4 cw_LightPosition[CW_MAX_LIGHTS];  // xyz position (w 1) or direction to the light (w 0)
uniform vec4 cw_LightColor[CW_MAX_LIGHTS];     // rgb colour * intensity
uniform vec4 cw_LightSpot[CW_MAX_LIGHTS];      // xyz spot direction, w cos(outer half angle); w < -1.5 no cone
uniform vec4 cw_LightParams[CW_MAX_LIGHTS];    // x 1/range^2, y cos(inner half angle)
uniform int cw_FogOn;           // fog is compiled in (CW_FOG); kept for shaders of their own
uniform vec4 cw_FogColor;
uniform float cw_FogDensity;
uniform vec4 cw_OutputParams;  // y exposure, z 1: filmic (compiled in as CW_FILMIC)
uniform int cw_ShadowLight;    // the light with the shadow map, -1 none
uniform mat4 cw_ShadowMatrix;  // world to map uv (xy) and depth (z), 0..1
uniform vec4 cw_ShadowParams;  // x texel (uv), y strength, z taps (CW_SHADOW_TAPS), w normal offset

// Blinn-Phong exponent and its energy scale for a gloss of 0..1.
vec2 cw_SpecularPower(float gloss) {
  float g = clamp(gloss, 0.0, 1.0);
  float shininess = exp2(10.0 * g + 1.0);
  return vec2(shininess, (shininess + 8.0) / 25.1327 * g);
}

// The direction from a point to light `i` and how much of the light arrives there (range
// fall-off, spot cone); false when the point lies out of the light's range.
bool cw_LightAt(int i, vec3 worldPos, out vec3 l, out float attenuation) {
  attenuation = 1.0;
  if (cw_LightPosition[i].w == 0.0) {
    l = normalize(cw_LightPosition[i].xyz);
    return true;
  }
  vec3 d = cw_LightPosition[i].xyz - worldPos;
  float d2 = max(dot(d, d), 1e-8);
  l = d * inversesqrt(d2);
  float x = 1.0 - d2 * cw_LightParams[i].x;
  if (x <= 0.0) return false;
  attenuation = x * x;
  if (cw_LightSpot[i].w > -1.5) {
    float c = dot(-l, cw_LightSpot[i].xyz);
    attenuation *= smoothstep(cw_LightSpot[i].w, cw_LightParams[i].y, c);
  }
  return true;
}
)";
  if (vertexStage) {
    // The attribute locations must match the vertex arrays the program is drawn with.
    // cw_VertexLighting repeats the formulas of cw_LightingSpecular, so a change to one belongs in
    // the other. Wrap shifts and rescales the cosine: nl = -0.2 with wrap 0.5 gives 0.3 / 1.5 =
    // 0.2, while wrap 0 gives 0 and the light is skipped. The shadowed light's diffuse and
    // specular are kept apart so that the pixel stage can apply the shadow to them alone.
    s += R"(
layout(location = 0) in vec3 cw_Position;
layout(location = 1) in vec3 cw_Normal;
layout(location = 2) in vec2 cw_UV;
layout(location = 3) in vec4 cw_Color;

// Where a point lies in the shadow map (uv, depth), offset along its normal against acne.
vec3 cw_ShadowCoord(vec3 worldPos, vec3 normal) {
  return (cw_ShadowMatrix * vec4(worldPos + normal * cw_ShadowParams.w, 1.0)).xyz;
}

#ifdef CW_VERTEX_LIGHTING
// The light model of the pixel stage's cw_LightingEx, per vertex, as light to multiply by the
// surface colours there: diffuse and specular (times the specular colour), the shadowed light's
// apart, and (wax) the light through thin parts.
void cw_VertexLighting(vec3 worldPos, vec3 normal, float gloss, float wrap, bool wax,
                       out vec3 diffuse, out vec3 specular, out vec3 mainDiffuse,
                       out vec3 mainSpecular, out vec3 through) {
  vec3 toEye = normalize(cw_CameraPosition - worldPos);
  float shininess = exp2(10.0 * clamp(gloss, 0.0, 1.0) + 1.0);
  float specScale = (shininess + 8.0) / 25.1327 * clamp(gloss, 0.0, 1.0);
  diffuse = vec3(0.0);
  specular = vec3(0.0);
  mainDiffuse = vec3(0.0);
  mainSpecular = vec3(0.0);
  through = vec3(0.0);
  for (int i = 0; i < cw_LightCount; ++i) {
    vec3 l;
    float attenuation;
    if (!cw_LightAt(i, worldPos, l, attenuation)) continue;
    vec3 light = cw_LightColor[i].rgb * attenuation;
    float nl = dot(normal, l);
    if (wax && cw_LightPosition[i].w != 0.0) {
      float t = pow(clamp(dot(toEye, -normalize(l + normal * 0.4)), 0.0, 1.0), 3.0);
      through += light * (0.6 * t + 0.12 * (1.0 - abs(nl)));
    }
    float ndl = max((nl + wrap) / (1.0 + wrap), 0.0);
    if (ndl <= 0.0) continue;
    vec3 h = normalize(l + toEye);
    float spec = nl > 0.0 ? pow(max(dot(normal, h), 0.0), shininess) * specScale : 0.0;
    if (i == cw_ShadowLight) {
      mainDiffuse += light * ndl;
      mainSpecular += light * ndl * spec;
    } else {
      diffuse += light * ndl;
      specular += light * ndl * spec;
    }
  }
}
#endif
)";
  } else {
    // Points outside the shadow map count as lit. Otherwise the taps are averaged and weakened by
    // the strength: three of four lit gives 0.75, and strength 0.8 turns that into 0.8. Tone
    // mapping leaves peaks below 0.8 alone and compresses the rest towards 1, so a peak of 1.0
    // becomes 1 - 0.04 / 0.4 = 0.9. Additive materials fade to black in fog, as mixing in the fog
    // colour would add it on top of the background. cw_Output applies exposure and tone mapping
    // before sRGB encoding, and multiplies colour by alpha when no opaque, cutout or transparent
    // mode is defined.
    s += R"(
out vec4 cw_FragColor;
uniform sampler2DShadow cw_ShadowMap;

// 1 lit, 0 in the main light's shadow (softened by percentage-closer filtering over
// CW_SHADOW_TAPS taps: 1, 4 or 9). `p` is the point's shadow-map uv and depth.
float cw_ShadowAt(vec3 p) {
  if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
  float t = cw_ShadowParams.x;
#if !defined(CW_SHADOW_TAPS) || CW_SHADOW_TAPS < 4
  float lit = texture(cw_ShadowMap, p);
#elif CW_SHADOW_TAPS < 9
  float lit = (texture(cw_ShadowMap, p + vec3(-0.5 * t, -0.5 * t, 0.0)) +
               texture(cw_ShadowMap, p + vec3(0.5 * t, -0.5 * t, 0.0)) +
               texture(cw_ShadowMap, p + vec3(-0.5 * t, 0.5 * t, 0.0)) +
               texture(cw_ShadowMap, p + vec3(0.5 * t, 0.5 * t, 0.0))) * 0.25;
#else
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) lit += texture(cw_ShadowMap, p + vec3(float(x) * t, float(y) * t, 0.0));
  }
  lit /= 9.0;
#endif
  return mix(1.0, lit, cw_ShadowParams.y);
}

float cw_Shadow(vec3 worldPos, vec3 normal) {
  return cw_ShadowAt((cw_ShadowMatrix * vec4(worldPos + normal * cw_ShadowParams.w, 1.0)).xyz);
}

// The standard light model with the options a soft material needs:
//   wrap        diffuse light reaching past the terminator (0 none, 1 half way round)
//   subsurface  colour of light that passes through thin parts towards the eye (local lights
//               near the surface show it most: a flame in wax)
//   rim         rgb colour, a power: a soft edge light facing away from the eye
// `specular` is cw_SpecularPower(gloss): a material's gloss is the same for every pixel, so a
// shader can work it out once per vertex and hand it on unchanged (exp2 costs the software
// rasteriser as much per pixel as a light does).
vec3 cw_LightingSpecular(vec3 worldPos, vec3 normal, vec3 albedo, vec2 specular, float metallic,
                         float wrap, vec3 subsurface, vec4 rim) {
  vec3 toEye = normalize(cw_CameraPosition - worldPos);
  vec3 diffuseColor = albedo * (1.0 - metallic);
  vec3 specColor = mix(vec3(0.04), albedo, metallic);
  float shininess = specular.x;
  float specScale = specular.y;
  vec3 result = cw_Ambient.rgb * albedo;
  float ndv = max(dot(normal, toEye), 0.0);
  if (rim.w > 0.0) result += rim.rgb * pow(1.0 - ndv, rim.w) * (cw_Ambient.rgb + vec3(0.25));
#ifdef CW_SHADOWS
  // Compiled in only for a draw the shadowed light reaches (cw_ShadowLight is its slot).
  float shadow = cw_Shadow(worldPos, normal);
#endif
  bool sss = dot(subsurface, subsurface) > 0.0;
  for (int i = 0; i < cw_LightCount; ++i) {
    vec3 l;
    float attenuation;
    if (!cw_LightAt(i, worldPos, l, attenuation)) continue;
#ifdef CW_SHADOWS
    if (i == cw_ShadowLight) attenuation *= shadow;
#endif
    float nl = dot(normal, l);
    if (sss && cw_LightPosition[i].w != 0.0) {
      // Light through the wax: strongest looking into the light, plus a soft glow all round.
      float through = pow(clamp(dot(toEye, -normalize(l + normal * 0.4)), 0.0, 1.0), 3.0);
      result += cw_LightColor[i].rgb * attenuation * subsurface * (0.6 * through + 0.12 * (1.0 - abs(nl)));
    }
    float ndl = max((nl + wrap) / (1.0 + wrap), 0.0);
    if (ndl <= 0.0) continue;
    vec3 h = normalize(l + toEye);
    float spec = nl > 0.0 ? pow(max(dot(normal, h), 0.0), shininess) * specScale : 0.0;
    result += cw_LightColor[i].rgb * attenuation * ndl * (diffuseColor + specColor * spec);
  }
  return result;
}

vec3 cw_LightingEx(vec3 worldPos, vec3 normal, vec3 albedo, float gloss, float metallic,
                   float wrap, vec3 subsurface, vec4 rim) {
  return cw_LightingSpecular(worldPos, normal, albedo, cw_SpecularPower(gloss), metallic, wrap,
                             subsurface, rim);
}

vec3 cw_Lighting(vec3 worldPos, vec3 normal, vec3 albedo, float gloss, float metallic) {
  return cw_LightingEx(worldPos, normal, albedo, gloss, metallic, 0.0, vec3(0.0), vec4(0.0));
}

vec3 cw_ToneMap(vec3 c) {
  const float start = 0.8;
  float peak = max(c.r, max(c.g, c.b));
  if (peak < start) return c;
  float d = 1.0 - start;
  float newPeak = 1.0 - d * d / (peak + d - start);
  c *= newPeak / peak;
  float g = 1.0 - 1.0 / (0.15 * (peak - newPeak) + 1.0);
  return mix(c, vec3(newPeak), g);
}

vec3 cw_ApplyFog(vec3 color, vec3 worldPos) {
#ifndef CW_FOG
  return color;
#else
  float d = length(worldPos - cw_CameraPosition) * cw_FogDensity;
  float visible = exp(-d * d);
#if defined(CW_MODE_ADDITIVE)
  return color * visible;
#else
  return mix(cw_FogColor.rgb, color, visible);
#endif
#endif
}

vec4 cw_Output(vec3 color, float alpha) {
#ifdef CW_OUTPUT_TONEMAP
  color *= cw_OutputParams.y;
#ifdef CW_FILMIC
  color = cw_ToneMap(color);
#else
  color = min(color, vec3(1.0));
#endif
#endif
#ifdef CW_OUTPUT_SRGB
  color = max(color, vec3(0.0));
  color = mix(color * 12.92, 1.055 * pow(color, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), color));
#endif
#if defined(CW_MODE_OPAQUE) || defined(CW_MODE_CUTOUT)
  return vec4(color, 1.0);
#elif defined(CW_MODE_TRANSPARENT)
  return vec4(color, alpha);
#else
  return vec4(color * alpha, alpha);
#endif
}
)";
  }
  // Restarts line numbering, so compile errors in the body that follows count from its own first
  // line and not from the top of the prelude.
  s += "#line 1\n";
  return s;
}

}  // namespace cw
