/*
 * Stores shader descriptions by name in one process-wide registry that starts out with the
 * built-in shaders. Register overwrites an entry of the same name and raises the version, which
 * tells backends that compiled programs may be out of date.
 */
#include "platform/render/shader.h"

#include <cstdint>

namespace cw {

// Defined in shader_library.cpp.
std::vector<ShaderDesc> BuiltInShaders();

namespace {
struct Registry {
  std::map<std::string, ShaderDesc, std::less<>> shaders;
  std::uint64_t version = 1;
  Registry() {
    for (ShaderDesc& desc : BuiltInShaders()) {
      // The key needs its own string, because desc is moved into the map in the same call.
      std::string name = desc.name;
      shaders.insert_or_assign(std::move(name), std::move(desc));
    }
  }
};
Registry& Shaders() {
  // Built on first use, so even the earliest Register or Find call sees the built-ins.
  static Registry registry;
  return registry;
}
}  // namespace

int DefaultQueue(RenderMode mode) noexcept {
  switch (mode) {
    case RenderMode::Opaque:
      return RenderQueue::Geometry;
    case RenderMode::Cutout:
      return RenderQueue::AlphaTest;
    case RenderMode::Transparent:
    case RenderMode::Premultiply:
    case RenderMode::Additive:
      return RenderQueue::Transparent;
  }
  return RenderQueue::Geometry;
}

void ShaderRegistry::Register(ShaderDesc desc) {
  Registry& r = Shaders();
  std::string name = desc.name;
  r.shaders.insert_or_assign(std::move(name), std::move(desc));
  ++r.version;
}

const ShaderDesc* ShaderRegistry::Find(std::string_view name) {
  Registry& r = Shaders();
  auto it = r.shaders.find(name);
  // Points into the map: registering other names leaves it valid, but registering this name again
  // changes the description behind it.
  return it == r.shaders.end() ? nullptr : &it->second;
}

std::vector<std::string> ShaderRegistry::Names() {
  std::vector<std::string> out;
  for (const auto& [name, desc] : Shaders().shaders) out.push_back(name);
  return out;
}

std::uint64_t ShaderRegistry::version() {
  return Shaders().version;
}

}  // namespace cw
