/*
 * Applies the current item first, then plays each particle system that still exists.
 */
#include "meta/store/world_store_item.h"

namespace cw {

void WorldStoreItem::ApplyCurrentUpgrade() {
  SetCurrentItems();
  for (const Ref<ParticleSystem>& particles : optionalParticles) {
    if (ParticleSystem* system = particles.get()) system->Play();
  }
}

}  // namespace cw
