/*
 * Forwards the HUD's sounds and selection haptic to the shared audio and vibration instances.
 */
#include "hud/hud_feedback.h"

#include "services/audio/vibration.h"

namespace cw {

void HudSound(qel::audio::Manager::Sound sound) {
  qel::audio::Manager::Instance().PlaySound(sound);
}

void HudSelectionHaptic() {
  Vibration::Instance().Selection();
}

}  // namespace cw
