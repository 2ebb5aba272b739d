#pragma once
// The clicks and haptics of the HUD's buttons.

#include "services/audio/audio_manager.h"

namespace cw {

void HudSound(qel::audio::Manager::Sound sound);
// A selection tick of the haptics.
void HudSelectionHaptic();

}  // namespace cw
