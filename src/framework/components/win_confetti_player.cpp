/*
 * Starts each live particle system in the list; an empty list plays nothing.
 */
#include "framework/components/win_confetti_player.h"

namespace cw::qel::effects {

CW_REGISTER_COMPONENT(WinConfettiPlayer);

void WinConfettiPlayer::Play() {
  for (const Ref<ParticleSystem>& effect : particles) {
    if (ParticleSystem* system = effect.get()) system->Play();
  }
}

}  // namespace cw::qel::effects
