/*
 * Stores a material's properties in one table per kind and fills the gaps from the defaults of its
 * registered shader. Plain property writes only change the tables, while changes of shader, render
 * mode or keywords also raise the variant version, which tells a backend to choose its program
 * again. Lookups of missing names fall back to zero values, null or an empty span.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/base/log.h"

namespace cw {
namespace {
std::uint64_t NextMaterialId() {
  // The atomic counter gives materials created on different threads distinct ids; it starts at 1,
  // so a new material does not get 0.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}
template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string_view shaderName) : shader_(shaderName), id_(NextMaterialId()) {
  name = shader_;
  AdoptShader();
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  return std::make_shared<Material>(shaderName);
}

// Textures are shared with the original, not duplicated. The variant version is not copied and
// restarts at 1, so a version identifies a state only together with the id.
Material::Material(const Material& other)
    : name(other.name),
      shader_(other.shader_),
      mode_(other.mode_),
      cull_(other.cull_),
      queue_(other.queue_),
      floats_(other.floats_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      textures_(other.textures_),
      arrays_(other.arrays_),
      keywords_(other.keywords_),
      id_(NextMaterialId()) {}

void Material::AdoptShader() {
  const ShaderDesc* desc = ShaderRegistry::Find(shader_);
  // With an unknown shader the modes and properties stay as they were.
  if (desc == nullptr) {
    Debug::LogWarning("Material: no shader named '" + shader_ + "' is registered");
    return;
  }
  mode_ = desc->defaultMode;
  cull_ = desc->defaultCull;
  // Values already set are kept (a new material has none, so it takes every default).
  auto fill = [](auto& target, const auto& defaults) {
    // Defaults taken from an earlier shader count as set too: a value of 0.5 adopted from the
    // first shader survives a switch to one whose default is 0.8.
    for (const auto& [key, value] : defaults) target.try_emplace(key, value);
  };
  fill(floats_, desc->floats);
  fill(colors_, desc->colors);
  fill(vectors_, desc->vectors);
}

void Material::SetShader(std::string_view shaderName) {
  shader_ = std::string(shaderName);
  // Raised even when the name is unchanged. Setting the same name again also repeats the adoption,
  // which picks up a shader registered since, but resets the render and cull modes.
  ++variantVersion_;
  AdoptShader();
}

void Material::SetRenderMode(RenderMode mode) noexcept {
  if (mode_ == mode) return;
  mode_ = mode;
  ++variantVersion_;
}

int Material::renderQueue() const noexcept {
  // Any negative queue means unset, so the result then follows later changes of render mode.
  return queue_ >= 0 ? queue_ : DefaultQueue(mode_);
}

void Material::SetFloat(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
}
float Material::GetFloat(std::string_view name) const {
  return Lookup(floats_, name, 0.0f);
}
int Material::GetInt(std::string_view name) const {
  // Integers are stored as floats and truncated towards zero here: 2.7 reads as 2, and 16777217
  // set through SetInt comes back as 16777216.
  return static_cast<int>(GetFloat(name));
}

void Material::SetColor(std::string_view name, Color value) {
  colors_.insert_or_assign(std::string(name), value);
}
Color Material::GetColor(std::string_view name) const {
  return Lookup(colors_, name, Color(0, 0, 0, 0));
}

void Material::SetVector(std::string_view name, Vec4 value) {
  vectors_.insert_or_assign(std::string(name), value);
}
Vec4 Material::GetVector(std::string_view name) const {
  return Lookup(vectors_, name, Vec4(0.0f));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
  // A null texture removes the entry, so HasProperty stops reporting it through this table. Both
  // texture kinds share the table, so setting one replaces the other under the same name.
  if (!texture) {
    textures_.erase(std::string(name));
    return;
  }
  textures_.insert_or_assign(std::string(name), MaterialTexture(std::move(texture)));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<RenderTexture> texture) {
  if (!texture) {
    textures_.erase(std::string(name));
    return;
  }
  textures_.insert_or_assign(std::string(name), MaterialTexture(std::move(texture)));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
  const MaterialTexture* t = FindTexture(name);
  if (t == nullptr) return nullptr;
  if (const auto* tex = std::get_if<std::shared_ptr<Texture2D>>(t)) return *tex;
  return nullptr;
}

const MaterialTexture* Material::FindTexture(std::string_view name) const {
  // The result points into the table: it stays valid while other names are added or removed, but
  // not once this entry is erased.
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

void Material::SetFloatArray(std::string_view name, std::span<const float> values) {
  if (values.size() > kMaxArrayLength) {
    Debug::LogWarning("Material: float array '" + std::string(name) + "' has " +
                      std::to_string(values.size()) + " values; only the first " +
                      std::to_string(kMaxArrayLength) + " are kept");
    values = values.first(kMaxArrayLength);
  }
  arrays_.insert_or_assign(std::string(name), std::vector<float>(values.begin(), values.end()));
}

std::span<const float> Material::GetFloatArray(std::string_view name) const {
  auto it = arrays_.find(name);
  if (it == arrays_.end()) return {};
  // The span views the stored vector, so setting or replacing this array can leave an earlier span
  // dangling.
  return it->second;
}

bool Material::HasProperty(std::string_view name) const {
  return floats_.count(name) != 0 || colors_.count(name) != 0 || vectors_.count(name) != 0 ||
         textures_.count(name) != 0 || arrays_.count(name) != 0;
}

void Material::EnableKeyword(std::string_view keyword) {
  // Keywords become preprocessor names in the shader source.
  const bool valid = !keyword.empty() && !std::isdigit(static_cast<unsigned char>(keyword[0])) &&
                     std::all_of(keyword.begin(), keyword.end(), [](char ch) {
                       // The cast matters because passing a negative char to std::isalnum is
                       // undefined. "_FOG_2" passes the whole test, "2_FOG" fails on its first
                       // digit.
                       return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
                     });
  if (!valid) {
    Debug::LogWarning("Material: '" + std::string(keyword) + "' is not a valid keyword name");
    return;
  }
  // Enabling a keyword that is already on inserts nothing and leaves the version alone, so
  // repeated calls do not trigger a new program choice.
  if (keywords_.insert(std::string(keyword)).second) ++variantVersion_;
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  if (it == keywords_.end()) return;
  keywords_.erase(it);
  ++variantVersion_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return keywords_.find(keyword) != keywords_.end();
}

}  // namespace cw
