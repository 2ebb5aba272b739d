#pragma once
// Plays the win confetti at the end of a bonus game or of the candle-shaping game.

#include <vector>

#include "framework/patterns/singleton_mono.h"
#include "platform/fx/effects.h"
#include "platform/core/ref.h"

namespace cw::qel::effects {

class WinConfettiPlayer : public qel::patterns::SingletonMono<WinConfettiPlayer> {
  CW_COMPONENT(WinConfettiPlayer, "Qel_Effects_WinConfettiPlayer")

 public:
  std::vector<Ref<ParticleSystem>> particles;

  // Plays every effect of `particles`, in list order (destroyed ones are skipped).
  void Play();
};

}  // namespace cw::qel::effects
