#pragma once
// The game's clip table: every Sound mapped to its synthesised clip and the
// volume it plays at.

#include <vector>

#include "services/audio/audio_manager.h"

namespace cw {

// One entry per Sound, in Sound order, with the clips the level kinds give in place of the
// synthesised ones. Renders the synthesised clips on first use.
std::vector<qel::audio::Manager::SoundAudioClip> DefaultSoundTable();

}  // namespace cw
