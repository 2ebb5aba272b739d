#pragma once
// A piece of the shop room that shows the current item of one upgrade line. It applies the
// stored item when it starts, and again (with its particles) whenever its line changes.

#include <vector>

#include "framework/events/event_listener.h"
#include "platform/core/ref.h"
#include "platform/fx/effects.h"

namespace cw {

class WorldStoreItem : public qel::events::EventListener {
 public:
  std::vector<Ref<ParticleSystem>> optionalParticles;

  virtual void ApplyCurrentUpgrade();
  virtual void SetCurrentItems() {}

 protected:
  WorldStoreItem() = default;
  WorldStoreItem(const WorldStoreItem&) = default;
  void Start() override { SetCurrentItems(); }
};

}  // namespace cw
