#pragma once
// A slider whose value eases toward a target each frame:
// value += (target - value) x clamp01(deltaTime x lerpSpeed).

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_slider.h"

namespace cw::qel::ui {

class SliderUI : public Component {
  CW_COMPONENT(SliderUI, "Qel_UIComponents_SliderUI")

 public:
  SliderUI() = default;
  SliderUI(const SliderUI&) = default;

  // Empty: the Slider on this object.
  Ref<Slider> slider;
  float targetValue = 0.0f;
  float lerpSpeed = 8.0f;

  // Target = the slider's maximum x ratio, truncated to a whole number.
  void SetRatio(float ratio);

 protected:
  void Update() override;

 private:
  Slider* control() const;
};

}  // namespace cw::qel::ui
