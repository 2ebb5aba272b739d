/*
 * Turns the animation event whose name equals kVibEvent into a light haptic and ignores every
 * other name.
 */
#include "meta/endscreens/ui_end_level_animation_control.h"

#include "services/audio/vibration.h"

namespace cw {

CW_REGISTER_COMPONENT(UiEndLevelAnimationControl);

void UiEndLevelAnimationControl::Vib() {
  Vibration::Instance().Light();
}

void UiEndLevelAnimationControl::OnAnimationEvent(std::string_view name) {
  if (name == kVibEvent) Vib();
}

}  // namespace cw
