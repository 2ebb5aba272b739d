/*
 * Each component stores its own slot, so Remove blanks its entry without a search and without
 * shifting the list under a running loop; Compact later makes the slots dense again. A version
 * counter tells OfType when to refill.
 */
#include "platform/core/component_index.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace cw {

void ComponentIndex::Add(Component& c) {
  c.slot_ = live_.size();
  live_.push_back(&c);
  ++version_;
}

void ComponentIndex::Remove(Component& c) {
  if (c.slot_ < live_.size() && live_[c.slot_] == &c) {
    live_[c.slot_] = nullptr;
    hasHoles_ = true;
  }
  ++version_;
}

void ComponentIndex::Compact() {
  if (!hasHoles_) return;
  // Writing never passes reading, so [a, null, b] becomes [a, b] in place and b's slot goes from 2
  // to 1.
  std::size_t out = 0;
  for (Component* c : live_) {
    if (c == nullptr) continue;
    c->slot_ = out;
    live_[out++] = c;
  }
  live_.resize(out);
  hasHoles_ = false;
}

const std::vector<Component*>& ComponentIndex::OfType(std::type_index type,
                                                      bool (*matches)(Component*)) {
  TypeCache& cache = caches_[type];
  if (cache.version != version_) {
    cache.items.clear();
    for (Component* c : live_) {
      if (c != nullptr && c->IsAlive() && !c->gameObject().scene()->hidden() && matches(c)) {
        cache.items.push_back(c);
      }
    }
    cache.version = version_;
  }
  return cache.items;
}

}  // namespace cw
