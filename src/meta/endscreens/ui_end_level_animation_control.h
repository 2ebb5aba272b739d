#pragma once
// On the reward screen's star row: the star animation's "Vib" events play a light haptic as
// each star lands.

#include <string_view>

#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"

namespace cw {

class UiEndLevelAnimationControl : public Component, public AnimationEventReceiver {
  CW_COMPONENT(UiEndLevelAnimationControl)

 public:
  UiEndLevelAnimationControl() = default;
  UiEndLevelAnimationControl(const UiEndLevelAnimationControl&) = default;

  static constexpr std::string_view kVibEvent = "Vib";

  void Vib();
  void OnAnimationEvent(std::string_view name) override;
};

}  // namespace cw
