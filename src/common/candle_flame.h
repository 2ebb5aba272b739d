#pragma once
// The flame on a lit candle: small additive orange-to-yellow sparks rising from the wick and
// fading, looping for as long as the candle burns.

#include "platform/fx/effects.h"

namespace cw::content {

// Puts the flame system (and its renderer) on `root`, whose position is the wick tip.
ParticleSystem& AddCandleFlame(GameObject& root);

}  // namespace cw::content
