#pragma once
// Recolours a particle system to a colour's hue: the start colours keep their own saturation,
// value and alpha, so pale dust stays pale in the new colour.

#include "platform/base/mathf.h"

namespace cw {

class ParticleSystem;

void TakeHue(ParticleSystem& system, Color from);

}  // namespace cw
