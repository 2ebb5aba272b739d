#pragma once
// The flame on a lit candle: small additive orange-to-yellow sparks rising from the wick and
// fading, looping for as long as the candle burns.

#include "platform/fx/effects.h"

namespace cw::content {

// Puts the flame system (and its renderer) on `root`, whose position is the wick tip.
ParticleSystem& AddCandleFlame(GameObject& root);

// A candle flame on a wick tip at `root`: a flickering teardrop with a bright
// core, a soft glow around it and a warm light on what is near. `height` is
// the flame's height in world units.
void BuildWickFlame(GameObject& root, float height = 0.32f);

}  // namespace cw::content
