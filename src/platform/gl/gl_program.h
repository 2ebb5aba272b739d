#pragma once
// A linked GLSL program with the locations the backend sets: the engine's cw_ uniforms and the
// material uniforms (everything else the program uses), found by introspection.

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

// The texture unit of the shadow map in every material program (material textures take the
// units from 0).
inline constexpr int kShadowMapUnit = 15;

class GlProgram {
 public:
  struct MaterialUniform {
    std::string name;  // without a trailing "[0]"
    GLint location = -1;
    GLenum type = 0;
    GLint size = 1;        // array length
    int textureUnit = -1;  // samplers only
  };
  struct Builtins {
    GLint objectToWorld = -1, normalMatrix = -1, matrixV = -1, matrixP = -1, matrixVP = -1;
    GLint cameraPosition = -1, time = -1, tint = -1, ambient = -1;
    GLint lightCount = -1, lightPosition = -1, lightColor = -1, lightSpot = -1, lightParams = -1;
    GLint fogOn = -1, fogColor = -1, fogDensity = -1;
    GLint outputParams = -1, shadowLight = -1, shadowMatrix = -1, shadowParams = -1;
  };

  // Compiles and links the two stages, each as `header` + `body`. nullptr, with the compiler's
  // log in `log`, on failure.
  static std::unique_ptr<GlProgram> Build(std::string_view vertexHeader,
                                          std::string_view vertexBody,
                                          std::string_view fragmentHeader,
                                          std::string_view fragmentBody, std::string* log);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const noexcept { return id_; }
  const Builtins& builtins() const noexcept { return builtins_; }
  const std::vector<MaterialUniform>& materialUniforms() const noexcept { return uniforms_; }
  GLint Location(const char* name) const { return glGetUniformLocation(id_, name); }

  // Bookkeeping for the backend: which pass the per-pass uniforms were last set for, and which
  // material's values the program holds.
  std::uint64_t passSerial = 0;
  std::uint64_t materialId = 0;
  const void* materialTexture = nullptr;
  std::uint64_t materialSerial = 0;
  std::uint64_t lightsSerial = 0;
  std::uint8_t lightCount = 0;
  std::array<std::uint8_t, 6> lights{};

 private:
  GlProgram() = default;
  void Introspect();

  GLuint id_ = 0;
  Builtins builtins_;
  std::vector<MaterialUniform> uniforms_;
};

// The text the backend puts in front of every shader stage of a material program: version,
// defines, the cw_ uniforms, vertex inputs or the fragment helpers (see platform/shader.h).
std::string MaterialPrelude(bool vertexStage, std::string_view defines);

}  // namespace cw
