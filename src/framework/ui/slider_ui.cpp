#include "framework/ui/slider_ui.h"

#include <algorithm>

#include "platform/time.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_SliderUI);

IUiSlider* Qel_UIComponents_SliderUI::control() const {
  if (Component* chosen = slider.get()) return dynamic_cast<IUiSlider*>(chosen);
  return GetComponent<IUiSlider>();
}

void Qel_UIComponents_SliderUI::SetRatio(float ratio) {
  if (IUiSlider* s = control())
    targetValue = static_cast<float>(static_cast<int>(s->maxValue() * ratio));
}

void Qel_UIComponents_SliderUI::Update() {
  IUiSlider* s = control();
  if (s == nullptr) return;
  const float t = std::min(1.0f, std::max(0.0f, Time::deltaTime() * lerpSpeed));
  s->SetValue(s->value() + (targetValue - s->value()) * t);
}

}  // namespace cw
