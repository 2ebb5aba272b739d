/*
 * Plays the end-of-level confetti on request, and does nothing when no particle system is
 * assigned.
 */
#include "hud/effects_control.h"

namespace cw {

CW_REGISTER_COMPONENT(EffectsControl);

void EffectsControl::SetEffect(TypeOfEffect type) {
  if (type == TypeOfEffect::EndLevelConfetti && confettiBlastRainbowEndLeve) {
    confettiBlastRainbowEndLeve->Play();
  }
}

}  // namespace cw
