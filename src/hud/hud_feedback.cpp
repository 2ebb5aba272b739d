#include "hud/hud_feedback.h"

#include "services/audio/vibration.h"

namespace cw {

void HudSound(Qel_Audio_Manager::Sound sound) {
  Qel_Audio_Manager::Instance().PlaySound(sound);
}

void HudSelectionHaptic() {
  Vibration::Instance().Selection();
}

}  // namespace cw
