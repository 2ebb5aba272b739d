#pragma once
// Internal to the object model (world.cpp, object.cpp, scene.cpp): the world's list of every
// component, in attach order, which the frame calls walk, and the per-type look-up caches
// over it (FindObjectsOfType). A cache is rebuilt when a component is attached or destroyed
// since it was filled.

#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace cw {

class Component;

class ComponentIndex {
 public:
  void Add(Component& component);
  // Takes a freed component off the list (its place is compacted at the end of the frame).
  void Remove(Component& component);
  // Something changed what the type caches would hold (a component was destroyed).
  void Invalidate() noexcept { ++version_; }
  // Closes the holes freed components left, keeping the order.
  void Compact();

  // Components in attach order; entries are null where a component was freed this frame.
  const std::vector<Component*>& live() const noexcept { return live_; }
  // Live components of the visible scenes for which `matches` holds, cached per type.
  const std::vector<Component*>& OfType(std::type_index type, bool (*matches)(Component*));

 private:
  struct TypeCache {
    std::uint64_t version = static_cast<std::uint64_t>(-1);
    std::vector<Component*> items;
  };

  std::vector<Component*> live_;
  bool hasHoles_ = false;
  std::uint64_t version_ = 0;
  std::unordered_map<std::type_index, TypeCache> caches_;
};

}  // namespace cw
