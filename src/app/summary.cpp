/*
 * Walks the tree below each scene's roots, then the persistent scene's, counting objects and
 * components and feeding names, positions, active flags and component class names into one 64-bit
 * hash. The hash depends on the order of its input, so the same objects visited in another order
 * give another value. Summarize puts both counts, the frame number, the time, the scene names and
 * the hash in one line of text.
 */
#include "app/summary.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/core/world.h"

namespace cw::app {
namespace {

// FNV-1a over everything that describes the state of the scenes.
class Hasher {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 1099511628211ull;
    }
  }
  void Add(const std::string& s) { Add(s.data(), s.size()); }
  // Works in steps of 0.0001: 1.23456 and 1.23459 both become 12346 and hash alike.
  void Add(float f) {
    // Quantised so that the hash describes the state, not the last bit of a sum.
    const auto q = static_cast<std::int64_t>(std::llround(static_cast<double>(f) * 1e4));
    Add(&q, sizeof q);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

void Visit(GameObject& go, Hasher& h, std::size_t& objects, std::size_t& components) {
  ++objects;
  h.Add(go.name());
  const Vec3 p = go.transform().position();
  h.Add(p.x);
  h.Add(p.y);
  h.Add(p.z);
  const char active = go.activeInHierarchy() ? 1 : 0;
  h.Add(&active, 1);
  for (std::size_t i = 0; i < go.componentCount(); ++i) {
    const Component& c = go.componentAt(i);
    // Dead components are left out of both the count and the hash.
    if (!c.IsAlive()) continue;
    ++components;
    h.Add(std::string(c.ClassName()));
  }
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    // A dead child takes its whole subtree with it.
    if (go.childAt(i).IsAlive()) Visit(go.childAt(i), h, objects, components);
  }
}

}  // namespace

std::string Summarize(const World& constWorld) {
  // Visit takes objects by non-const reference; nothing here assigns to the world.
  World& world = const_cast<World&>(constWorld);
  Hasher h;
  std::size_t objects = 0, components = 0;
  std::string sceneNames;
  for (const auto& scene : world.scenes()) {
    if (!sceneNames.empty()) sceneNames += ",";
    sceneNames += scene->name();
    for (GameObject* root : scene->GetRootGameObjects()) Visit(*root, h, objects, components);
  }
  for (GameObject* root : world.persistentScene().GetRootGameObjects()) {
    Visit(*root, h, objects, components);
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "frames=%llu time=%.3f scenes=%s objects=%zu components=%zu state=%016llx",
                static_cast<unsigned long long>(world.time().frameCount), world.time().time,
                sceneNames.c_str(), objects, components, static_cast<unsigned long long>(h.value()));
  return line;
}

}  // namespace cw::app
