/*
 * Eases a slider toward a target, using the assigned slider or else the one on the same object.
 */
#include "framework/ui/slider_ui.h"

#include <algorithm>

#include "platform/core/time.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(SliderUI);

Slider* SliderUI::control() const {
  if (Slider* chosen = slider.get()) return chosen;
  return GetComponent<Slider>();
}

void SliderUI::SetRatio(float ratio) {
  // A maximum of 10 and a ratio of 0.75 give 7, not 7.5.
  if (Slider* s = control())
    targetValue = static_cast<float>(static_cast<int>(s->maxValue() * ratio));
}

void SliderUI::Update() {
  Slider* s = control();
  if (s == nullptr) return;
  // Capping at 1 prevents overshoot: 0.25 s at speed 8 gives 2, which becomes 1 and lands on the
  // target.
  const float t = std::min(1.0f, std::max(0.0f, Time::deltaTime() * lerpSpeed));
  s->SetValue(s->value() + (targetValue - s->value()) * t);
}

}  // namespace cw::qel::ui
