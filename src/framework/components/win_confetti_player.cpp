#include "framework/components/win_confetti_player.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_Effects_WinConfettiPlayer);

void Qel_Effects_WinConfettiPlayer::Play() {
  for (const Ref<ParticleSystem>& effect : particles) {
    if (ParticleSystem* system = effect.get()) system->Play();
  }
}

}  // namespace cw
