/*
 * Declares a component that takes an effect kind and plays the particle system assigned for it.
 */
#pragma once
// The HUD's one-off effects.

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/fx/effects.h"

namespace cw {

class EffectsControl final : public Component {
  CW_COMPONENT(EffectsControl)

 public:
  enum class TypeOfEffect { EndLevelConfetti = 0 };

  EffectsControl() = default;
  EffectsControl(const EffectsControl&) = default;

  // May stay unset; SetEffect tests it before playing.
  Ref<ParticleSystem> confettiBlastRainbowEndLeve;

  void SetEffect(TypeOfEffect type);
};

}  // namespace cw
