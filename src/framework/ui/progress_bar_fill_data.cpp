/*
 * Advances one fill by a frame: the smoother moves the raw value, which is then remapped, looped
 * and shown, while arrival is judged on the raw value.
 */
#include "framework/ui/progress_bar_fill_data.h"

#include <cmath>

namespace cw::qel::ui {

// The image and the mapped values change only at the next Step.
void ProgressBarFillData::SetDirectly(float value) {
  currentValue_ = value;
  speedCalculator.Init(value);
}

void ProgressBarFillData::SetHandle(Vec3 position) {
  if (handle) handle->transform().SetPosition(position);
}

bool ProgressBarFillData::Step(float deltaTime) {
  speedCalculator.targetValue = targetValue;
  speedCalculator.Step(deltaTime);
  currentValue_ = speedCalculator.CurrentValue();

  // With a range of 0.2 to 0.6, a value of 0.5 maps to 0.4.
  mappedValue_ = remap ? remapMin + currentValue_ * (remapMax - remapMin) : currentValue_;
  loopedValue_ = loop ? mappedValue_ - std::floor(mappedValue_) : mappedValue_;
  if (fillImage) fillImage->fillAmount = loopedValue_;

  if (std::fabs(currentValue_ - targetValue) < kOnTargetDistance) {
    if (onTarget_) return false;
    onTarget_ = true;
    FillEvent.Invoke(this);
    return true;
  }
  onTarget_ = false;
  return false;
}

}  // namespace cw::qel::ui
