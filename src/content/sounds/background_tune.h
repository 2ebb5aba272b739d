#pragma once
// The background music: four bars of soft pads, a plucked melody and a round
// bass in C major (C, A minor, F, G) at 80 beats a minute. Rendered round a
// circular buffer, so every note's tail runs on into the start of the loop.

#include <vector>

namespace cw::content::sounds {

// Interleaved stereo, exactly four bars long, peak 0.55.
std::vector<float> RenderBackgroundTune();

}  // namespace cw::content::sounds
