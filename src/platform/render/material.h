#pragma once
// A material: which shader draws a surface and the values it draws it with. Shared between
// renderers through std::shared_ptr; Renderer::material() makes a per-renderer copy.
//
// Properties are named like the shader's uniforms: "_Color" (main colour), "_MainTex" (main
// texture), "_Cutoff", "_Glossiness", ... A new material starts with its shader's defaults.
// Reading a property that was never set gives 0 / black / a zero vector / no texture.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace cw {

// A texture a material samples: a CPU texture or a render texture.
using MaterialTexture = std::variant<std::shared_ptr<Texture2D>, std::shared_ptr<RenderTexture>>;

class Material {
 public:
  // Float arrays hold at most this many values (longer ones are cut, with a warning).
  static constexpr std::size_t kMaxArrayLength = 360;

  // An unknown shader name is kept (it may be registered later); the backend draws such a
  // material in an error colour and the log says why.
  explicit Material(std::string_view shaderName = "Standard");
  static std::shared_ptr<Material> Create(std::string_view shaderName = "Standard");
  // A copy has every property, keyword and setting of the original and its own id.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  std::string name;
  std::uint64_t id() const noexcept { return id_; }

  const std::string& shaderName() const noexcept { return shader_; }
  // Changes the shader; properties the new shader has defaults for and that were never set
  // take those defaults; the render mode and cull mode become the new shader's.
  void SetShader(std::string_view shaderName);

  RenderMode renderMode() const noexcept { return mode_; }
  void SetRenderMode(RenderMode mode) noexcept;
  CullMode cullMode() const noexcept { return cull_; }
  void SetCullMode(CullMode cull) noexcept { cull_ = cull; }
  // The queue set with SetRenderQueue, or the render mode's default (2000 opaque, 2450 cutout,
  // 3000 transparent).
  int renderQueue() const noexcept;
  // -1 goes back to the render mode's default.
  void SetRenderQueue(int queue) noexcept { queue_ = queue; }

  // "_Color".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  // "_MainTex".
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) {
    SetTexture("_MainTex", std::move(texture));
  }

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  Vec4 GetVector(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
  void SetTexture(std::string_view name, std::shared_ptr<RenderTexture> texture);
  // The CPU texture of that name (nullptr when unset or when it is a render texture).
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
  const MaterialTexture* FindTexture(std::string_view name) const;
  void SetFloatArray(std::string_view name, std::span<const float> values);
  // Empty when never set.
  std::span<const float> GetFloatArray(std::string_view name) const;
  // Any kind of property of that name.
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::set<std::string, std::less<>>& keywords() const noexcept { return keywords_; }

  // Everything, for backends.
  const std::map<std::string, float, std::less<>>& floats() const noexcept { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const noexcept { return colors_; }
  const std::map<std::string, Vec4, std::less<>>& vectors() const noexcept { return vectors_; }
  const std::map<std::string, MaterialTexture, std::less<>>& textures() const noexcept {
    return textures_;
  }
  const std::map<std::string, std::vector<float>, std::less<>>& floatArrays() const noexcept {
    return arrays_;
  }
  // Grows on every change of keywords, shader or render mode (the backend's program choice).
  std::uint64_t variantVersion() const noexcept { return variantVersion_; }

 private:
  // Takes the render mode, cull mode and missing property defaults of the shader named
  // shader_ (warns when there is none).
  void AdoptShader();

  std::string shader_;
  RenderMode mode_ = RenderMode::Opaque;
  CullMode cull_ = CullMode::Back;
  int queue_ = -1;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, MaterialTexture, std::less<>> textures_;
  std::map<std::string, std::vector<float>, std::less<>> arrays_;
  std::set<std::string, std::less<>> keywords_;
  std::uint64_t id_;
  std::uint64_t variantVersion_ = 1;
};

}  // namespace cw
